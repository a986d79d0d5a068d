/*
 * Writes a presentation as JSON by appending to one string, in a fixed order of members. Keys are
 * literals that carry their own commas and braces, so a piece of punctuation often belongs to the
 * value before it, and the order of calls is part of the format. Besides its components, a vector
 * gets the derived members that the reader filters out or ignores.
 */
#include "platform/json/LargeJson.h"
#include "slides/model/PresentationFile.h"

namespace movra::slides {

namespace {

// Bounds the nesting in case rounding keeps giving a slightly different unit vector.
constexpr std::size_t MAX_VECTOR_LEVELS = 8;
// A vector no longer than this has no usable direction, and its normalized form is written as
// zero.
constexpr float SHORTEST_DIRECTION = 1e-5f;
// The first key opens the vector's object, which the caller of Components has to close. There are
// three keys, so the w of a rotation is written separately.
constexpr std::array COMPONENT_KEYS{R"({"x":)", R"(,"y":)", R"(,"z":)"};

/// Puts the text together directly: a long presentation holds millions of numbers.
class Writer
{
public:
    QByteArray Write(const PresentationData& presentation)
    {
        Value(R"({"version":)", presentation.version);
        Value(R"(,"courseId":)", presentation.courseId);
        _text += R"(,"slides":[)";
        for (const SlidePtr& slide : presentation.ReadAllSlides()) {
            Separate();
            Write(*slide);
        }
        _text += "]}";
        return QByteArray::fromStdString(_text);
    }

private:
    void Write(const Slide& slide)
    {
        Value(R"({"text":)", slide.text);
        Vector(R"(,"textPosition":)", slide.textPosition);
        Vector(R"(,"textPanelSize":)", slide.textPanelSize);
        Number(R"(,"textFontSize":)", slide.textFontSize);
        const QuestionData& question = slide.QuestionData;
        Value(R"(,"QuestionData":)", {{"Type", static_cast<int>(question.Type)},
                                      {"Question", question.Question},
                                      {"AnswerOptions", question.AnswerOptions},
                                      {"CorrectAnswer", question.CorrectAnswer}});

        _text += R"(,"ObjectTransforms":{)";
        for (const auto& [key, transform] : slide.ObjectTransforms.Entries()) {
            Separate();
            _text.append("\"").append(std::to_string(key)).append("\":");
            Write(transform);
        }

        Json annotations = Json::object();
        for (const auto& [key, text] : slide.Annotations)
            annotations[key.toStdString()] = text;
        // The leading brace closes ObjectTransforms. Annotations went through a Json object, so of
        // two with the same key the later one is written.
        Value(R"(},"Annotations":)", annotations);
        _text += '}';
    }

    void Write(const TransformData& transform)
    {
        Vector(R"({"position":)", transform.position);
        const glm::quat& rotation = transform.rotation;
        // Components opens the rotation's object, and the brace in front of the scale key closes
        // it, so w and eulerAngles must stay in between.
        _text += R"(,"rotation":)";
        Components(glm::vec3(rotation.x, rotation.y, rotation.z));
        Number(R"(,"w":)", rotation.w);
        // An angle just short of a full turn rounds up to it.
        Vector(R"(,"eulerAngles":)", glm::mod(glm::vec3(ToEuler(glm::normalize(Quat(rotation)))), 360.0f));
        Vector(R"(},"scale":)", transform.scale);
        _text += '}';
    }

    /// Each level holds the one before it at length 1, until that gives a value seen before.
    template <int N> void Vector(const char* key, glm::vec<N, float> vector)
    {
        // For (3, 4) the levels are (3, 4) and (0.6, 0.8). The second has length 1 and would only
        // repeat itself, so the loop stops there. A zero vector gives itself at once and has a
        // single level.
        std::array<glm::vec<N, float>, MAX_VECTOR_LEVELS> levels;
        auto end = levels.begin();
        while (end != levels.end() && std::find(levels.begin(), end, vector) == end) {
            _text += end == levels.begin() ? key : R"(,"normalized":)";
            Components(vector);
            *end++ = vector;
            const auto length = static_cast<float>(std::sqrt(SquaredLengthOf(vector)));
            vector = length > SHORTEST_DIRECTION ? vector / length : glm::vec<N, float>(0);
        }
        // The objects are still open, so they are closed from the innermost out: first magnitude 1
        // for (0.6, 0.8), then magnitude 5 and sqrMagnitude 25 for (3, 4).
        while (end != levels.begin()) {
            const double squaredLength = SquaredLengthOf(*--end);
            Number(R"(,"magnitude":)", static_cast<float>(std::sqrt(squaredLength)));
            Number(R"(,"sqrMagnitude":)", static_cast<float>(squaredLength));
            _text += '}';
        }
    }

    template <int N> static double SquaredLengthOf(const glm::vec<N, float>& vector)
    {
        // Doubles keep squares that a float would lose: 1e-25 squared is 1e-50, which as a float
        // is zero.
        const glm::vec<N, double> wide(vector);
        return glm::dot(wide, wide);
    }

    template <int N> void Components(const glm::vec<N, float>& vector)
    {
        for (int i = 0; i < N; ++i)
            Number(COMPONENT_KEYS[i], vector[i]);
    }

    void Number(const char* key, float number)
    {
        _text += key;
        // Mirroring an axis leaves negative zeros behind.
        AppendJsonFloat(_text, number == 0 ? 0 : number);
    }

    void Value(const char* key, const Json& value) { _text.append(key).append(WriteJson(value).toStdString()); }

    void Separate()
    {
        // A closing brace at the end of the text means that a sibling was just written. After an
        // opening bracket or brace no comma is due.
        if (_text.back() == '}')
            _text += ',';
    }

    std::string _text;
};

} // namespace

QByteArray WritePresentation(const PresentationData& presentation)
{
    // Each call needs a new Writer, because its text only ever grows.
    return Writer().Write(presentation);
}

} // namespace movra::slides
