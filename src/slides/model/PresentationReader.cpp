/*
 * Turns the bytes of a presentation file into slides. The parser filters out derived vector
 * members, and the document is then walked from slides down to transforms and vectors, with Member
 * checking the kind of the nested values it hands out. A vector that is absent or null keeps its
 * default, while one of the wrong kind throws, so the caller never gets a half-read presentation.
 */
#include "platform/json/LargeJson.h"
#include "slides/model/PresentationFile.h"

namespace movra::slides {

namespace {

/// Document, slides, slide, transforms, entry, vector.
constexpr std::size_t DEPTH_OF_COMPONENTS = 6;

/// Nine tenths of a file are the derived members of its vectors.
bool IsNoDerivedMember(std::size_t depth, std::string_view key)
{
    // At the depth of transform vectors only one-letter keys stay: x, y, z and w pass, while
    // normalized, magnitude and eulerAngles are dropped. Vectors higher up, such as textPosition,
    // keep their derived members, which ReadVector does not look at.
    return depth < DEPTH_OF_COMPONENTS || key.size() == 1;
}

/// Null for a member that is absent or null.
const Json* Member(const Json& object, std::string_view key, Json::value_t kind = Json::value_t::object)
{
    if (!object.is_object())
        throw JsonError("An object was expected");
    const Json* member = FindField(object, key);
    if (!member || member->is_null())
        return nullptr;
    if (member->type() != kind)
        throw JsonError('"' + QString::fromUtf8(key.data(), std::ssize(key)) + "\" is of the wrong kind");
    return member;
}

template <class Vector> void ReadVector(const Json& object, std::string_view key, Vector& vector)
{
    // A missing member leaves the vector as the caller set it up, so a transform without a scale
    // keeps 1 on each axis.
    const Json* components = Member(object, key);
    if (!components)
        return;
    ReadField(*components, "x", vector.x);
    ReadField(*components, "y", vector.y);
    if constexpr (Vector::length() > 2)
        ReadField(*components, "z", vector.z);
    if constexpr (Vector::length() > 3)
        ReadField(*components, "w", vector.w);
    // The squares must fit a float as well: a component of 1e20 is finite, but its square, 1e40,
    // is not, so the vector is refused.
    if (!std::isfinite(glm::dot(vector, vector)))
        throw JsonError("A number is out of range");
}

void ReadTransforms(const Json& transforms, TransformMap& map)
{
    // Member has already made sure that this is an object, which get_ref requires.
    for (const auto& [key, entry] : transforms.get_ref<const Json::object_t&>()) {
        if (entry.is_null())
            continue;
        TransformData transform;
        ReadVector(entry, "position", transform.position);
        ReadVector(entry, "rotation", transform.rotation);
        ReadVector(entry, "scale", transform.scale);
        map.Set(FromJson<qint32>(key), transform);
    }
}

SlidePtr ReadSlide(const Json& json)
{
    auto slide = std::make_shared<Slide>();
    ReadField(json, "text", slide->text);
    ReadVector(json, "textPosition", slide->textPosition);
    ReadVector(json, "textPanelSize", slide->textPanelSize);
    ReadField(json, "textFontSize", slide->textFontSize);
    if (const Json* question = Member(json, "QuestionData")) {
        ReadField(*question, "Type", slide->QuestionData.Type);
        ReadField(*question, "Question", slide->QuestionData.Question);
        ReadField(*question, "AnswerOptions", slide->QuestionData.AnswerOptions);
        ReadField(*question, "CorrectAnswer", slide->QuestionData.CorrectAnswer);
    }
    if (const Json* transforms = Member(json, "ObjectTransforms"))
        ReadTransforms(*transforms, slide->ObjectTransforms);
    if (const Json* annotations = Member(json, "Annotations")) {
        for (const auto& [key, text] : annotations->get_ref<const Json::object_t&>())
            slide->Annotations.emplace_back(QString::fromStdString(key), ToText(text));
    }
    return slide;
}

} // namespace

PresentationPtr ReadPresentation(const QByteArray& content)
{
    const Json document = ParseJsonFiltered(content, IsNoDerivedMember, "The presentation");
    if (document.is_null())
        return nullptr;
    std::vector<SlidePtr> slides;
    if (const Json* list = Member(document, "slides", Json::value_t::array)) {
        for (const Json& slide : *list) {
            // Null slides are skipped and later ones move up: in A, null, B the slide B gets index
            // 1.
            if (!slide.is_null())
                slides.push_back(ReadSlide(slide));
        }
    }
    // Slides handed to the constructor, unlike those added with AddSlide, leave the presentation
    // marked as saved and slide 0 current.
    auto presentation = std::make_shared<PresentationData>(Field<int>(document, "courseId"), std::move(slides));
    ReadField(document, "version", presentation->version);
    return presentation;
}

} // namespace movra::slides
