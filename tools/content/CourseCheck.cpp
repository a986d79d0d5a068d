/*
 * Checks one course against itself and against its glTF model. CheckCourse first looks at the
 * fields that every course has, then reads the model, and only with a model goes on to the parts,
 * frames and bonds that refer to its nodes and timeline. Mistakes are added to the caller's list,
 * so one faulty field does not hide the next.
 */
#include "CourseCheck.h"

#include "platform/gltf/Gltf.h"
#include "platform/system/Files.h"

namespace movra::packer {

namespace {

// In seconds. Sums of doubles such as 0.1 + 0.2 can land a hair above the limit they should meet.
constexpr double TimeTolerance = 0.001;

// Holds the names of the model's nodes and compares the course's fields with them. The course and
// the model are kept by reference, so both must outlive the check; CheckCourse holds them in
// locals declared before it.
class CourseCheck
{
public:
    CourseCheck(const Place& course, const ModelData& model, QStringList languages)
        : _course(course), _model(model), _languages(std::move(languages))
    {
        // Starts from the roots, so a node that the scene does not reach counts as missing.
        AddNames(model.roots);
    }

    void CheckParts() const
    {
        const Place list = _course["ObjectsStructure"];
        list.Require(!list.Items().empty(), "mode \"1\" needs at least one part");
        std::vector<QStringList> names;
        for (const Place& part : list.Items()) {
            const QStringList name = part["name"].Translations(_languages);
            // Compares with the earlier parts only, so a pair of equal names is reported once, at
            // the later part.
            for (const QStringList& earlier : names)
                part["name"].Require(!SharesAText(name, earlier), "an earlier part has this name");
            names.push_back(name);
            if (part["description"])
                part["description"].Translations(_languages);
            part["links_unit_id"].Text();

            // One part may cover several nodes: "bolt|nut" names two. Empty pieces are dropped, so
            // "|" names none and is a mistake.
            const QStringList nodes = part["collider"].Text().split('|', Qt::SkipEmptyParts);
            part["collider"].Require(!nodes.isEmpty(), "the name of a node is missing");
            for (const QString& node : nodes)
                RequireNode(part["collider"], node);
        }
    }

    void CheckFrames() const
    {
        const Place list = _course["InteractiveAnimations"];
        list.Require(!list.Items().empty(), "mode \"2\" needs at least one frame");
        list.Require(HasCamera(), "the model needs a node named with \"Camera\" and one named with \"CameraTarget\"");
        for (const Place& frame : list.Items()) {
            frame["title"].Translations(_languages);
            for (const char* optional : {"description", "action"}) {
                if (frame[optional])
                    frame[optional].Translations(_languages);
            }
            // The field may be empty, for a frame that points at no node.
            if (!frame["mesh"].Text().isEmpty())
                RequireNode(frame["mesh"], frame["mesh"].Text());
            CheckTimes(frame);
        }
        // The frames have to be known for this check and for the questions, as both refer to a
        // frame by its index.
        RequireFrame(_course["study_frame_id"], _course["study_frame_id"].Integer());
        for (const Place& question : _course["Questions"].Items())
            CheckQuestion(question);
    }

    void CheckBonds() const
    {
        for (const Place& bond : _course["molecularLinks"].Items()) {
            RequireNode(bond["start"], bond["start"].Text());
            RequireNode(bond["end"], bond["end"].Text());
            bond["type"].Require(bond["type"].Integer() > 0, "the number of strokes is missing");
        }
    }

private:
    // True as soon as one language has the same text in both lists, unless that text is empty. The
    // predicate accepts pairs that differ, so `equal` fails at the first match: "Bolt", "Schraube"
    // and "Bolt", "Bolzen" share a text. Both lists must hold the languages in the same order.
    static bool SharesAText(const QStringList& first, const QStringList& second)
    {
        return !std::ranges::equal(first, second,
                                   [](const QString& a, const QString& b) { return a.isEmpty() || a != b; });
    }

    // Names that occur several times are kept as often as they occur, since RequireNode counts
    // them.
    void AddNames(const std::vector<size_t>& nodes)
    {
        for (const size_t node : nodes) {
            _nodeNames.append(_model.nodes[node].name);
            AddNames(_model.nodes[node].children);
        }
    }

    void RequireNode(const Place& place, const QString& name) const
    {
        // At most one of the two conditions fails: a missing name has a count of 0 and passes the
        // second.
        place.Require(_nodeNames.contains(name), "the model has no node " + Quoted(name));
        place.Require(_nodeNames.count(name) <= 1, "the model has several nodes " + Quoted(name));
    }

    // Without frames any index passes, because CheckFrames has already reported the empty list.
    // With 3 frames the indexes 0 to 2 are valid.
    void RequireFrame(const Place& place, int index) const
    {
        const auto count = std::ssize(_course["InteractiveAnimations"].Items());
        place.Require(count == 0 || (index >= 0 && index < count),
                      QString("the frames are numbered from 0 to %1").arg(count - 1));
    }

    bool HasCamera() const
    {
        // "CameraTarget" and "CameraPath" must not pass for the camera itself, while "MainCamera"
        // does. The target is looked for separately, so both nodes have to exist.
        static const QRegularExpression camera("Camera(?!Target|Path)");
        return !_nodeNames.filter(camera).isEmpty() && !_nodeNames.filter("CameraTarget").isEmpty();
    }

    void CheckTimes(const Place& frame) const
    {
        const double start = frame["animation_start"].Number();
        const double length = frame["animation_time"].Number();
        frame["animation_start"].Require(start >= 0 && start == std::round(start), "a frame starts on a whole second");
        frame["animation_time"].Require(length >= 0, "the length is below 0");

        // The timeline ends with the longest of the legacy clip and the tracks, so its end is
        // known only after the loop.
        double timelineEnd = _model.legacyClip ? _model.legacyClip->Length() : 0;
        for (const TrackPtr& track : _model.tracks) {
            timelineEnd = std::max(timelineEnd, track->end);
            if (track->name.compare("explore", Qt::CaseInsensitive) == 0) {
                // A frame must lie wholly before or wholly after the track. With a track from 10
                // to 20 s, a frame at 8 s may last 2 s but not 3, and one that starts at 20 s is
                // fine.
                frame["animation_time"].Require(
                    start >= track->end || start + length <= track->start + TimeTolerance,
                    QString("the frame runs into the \"explore\" track at %1 s").arg(track->start));
            }
        }
        frame["animation_time"].Require(
            start + length <= timelineEnd + TimeTolerance,
            QString("the frame ends at %1 s, after the timeline's end at %2 s").arg(start + length).arg(timelineEnd));
    }

    void CheckQuestion(const Place& question) const
    {
        bool isNumber = false;
        const int frame = question["processId"].Text().toInt(&isNumber);
        // Text that is no number becomes -1, which no list of frames contains.
        RequireFrame(question["processId"], isNumber ? frame : -1);
        question["question"].Translations(_languages);

        const QStringList answer = question["answer"].Translations(_languages);
        std::vector<QStringList> options;
        for (const Place& option : question["options"].Items())
            options.push_back(option.Translations(_languages));
        // Options are compared in all languages together. A count of 1 also rules out an answer
        // that is listed twice.
        question["answer"].Require(std::ranges::count(options, answer) == 1,
                                   "the answer must be exactly one of the options");

        const QString type = question["type"].Text();
        question["type"].Require(type == "question" || type == "bool" || type == "answer",
                                 R"("question", "bool" or "answer" was expected)");
        // Each option is a list with one text per language, so with two languages the pair is
        // "true", "true" and "false", "false". A permutation allows either order but no third
        // option.
        const std::vector trueAndFalse{QStringList(_languages.size(), "true"), QStringList(_languages.size(), "false")};
        question["options"].Require(type != "bool" || std::ranges::is_permutation(options, trueAndFalse),
                                    R"(the options must be "true" and "false")");
    }

    const Place& _course;
    const ModelData& _model;
    QStringList _languages;
    QStringList _nodeNames;
};

/// Gives the modes.
QStringList CheckListEntry(const Place& course, const ContentFolder& content)
{
    course["name"].Translations(content.Languages());
    course["description"].Translations(content.Languages());
    for (const Place& category : course["filter"].Items())
        category.Translations(content.Languages());
    course["background_location"].Text();
    for (const char* number : {"study_frame_id", "camera_limit", "status"})
        course[number].Integer();

    const QString location = course["location"].Text();
    // An empty location is allowed. Otherwise the key must belong to a glTF file: a picture with
    // that name fails, and so does an unknown key, for which FindAsset gives an empty string.
    course["location"].Require(location.isEmpty() || IsGltfFile(content.FindAsset(location)),
                               "the folder has no file " + Quoted(location + ".glb"));

    QStringList modes;
    for (const Place& mode : course["modes"].Items()) {
        modes.append(mode.Text());
        mode.Require(modes.back() == "1" || modes.back() == "2", R"("1" or "2" was expected)");
    }
    course["modes"].Require(!modes.isEmpty(), "at least one mode is needed");
    return modes;
}

/// Whether the scene shows a mesh or a sky.
bool Draws(const ModelData& model)
{
    // A sky alone is enough, even if no node has a mesh.
    if (model.environment && !model.environment->sky.isNull())
        return true;
    // Walks the tree with its own stack, from the scene's roots, so a mesh that no node of the
    // scene uses does not count.
    std::vector<size_t> nodes = model.roots;
    while (!nodes.empty()) {
        const ModelNode& node = model.nodes[nodes.back()];
        nodes.pop_back();
        // Two steps are needed: the node may have no mesh index, and the entry it points to may
        // hold no mesh.
        if (node.mesh && model.meshes[*node.mesh].mesh)
            return true;
        nodes.insert(nodes.end(), node.children.begin(), node.children.end());
    }
    return false;
}

} // namespace

ModelPtr TryReadModel(const QString& file, bool isCourseModel, QStringList& mistakes, QStringList& warnings)
{
    ModelPtr model;
    try {
        model = ReadGltf(ReadFile(file), file);
    } catch (const Error& error) {
        mistakes.append(error.Message());
        return nullptr;
    }
    // A file without any meshes passes unless it is a course's model; one that has meshes must
    // show something.
    if (!Draws(*model) && (isCourseModel || !model->meshes.empty())) {
        // The model's warnings serve as the reason here and are not added to `warnings` as well,
        // since the function returns before that loop.
        const QString reasons =
            model->warnings.isEmpty() ? "no node of its scene has a mesh" : model->warnings.join("; ");
        mistakes.append(file + ": nothing in it can be drawn: " + reasons);
        return nullptr;
    }
    for (const QString& warning : model->warnings)
        warnings.append(file + ": warning: " + warning);
    return model;
}

void CheckCourse(const Course& course, const ContentFolder& content, QStringList& mistakes, QStringList& warnings)
{
    const Place root(course.fields, course.File(), mistakes);
    const QStringList modes = CheckListEntry(root, content);
    const ModelPtr model = TryReadModel(course.ModelFile(), true, mistakes, warnings);
    // The remaining checks need the model's nodes and timeline. The mistakes in the list entry
    // have been recorded by now.
    if (!model)
        return;

    const CourseCheck check(root, *model, content.Languages());
    if (modes.contains("1"))
        check.CheckParts();
    if (modes.contains("2"))
        check.CheckFrames();
    // Bonds are checked whatever the modes are.
    check.CheckBonds();
}

} // namespace movra::packer
