/*
 * Opens the sample courses as a user would and compares what appears with the course data. The
 * first test goes from the language choice through each listed course and mode, the second opens
 * one course in the other languages, and the third compares a recorded presentation with the model
 * it was made from. The first two also wait for speech, through the fixture's only helper.
 */
#include "content/books/ICourseListProvider.h"
#include "core/util/StableHash.h"
#include "platform/system/Files.h"
#include "platform/system/SystemPaths.h"
#include "scene/parts/ObjectCollidersController.h"
#include "speech/voiceover/IVoiceoverManager.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Samples.h"

namespace movra::test {

namespace {

class SamplesJourney : public CourseJourney
{
protected:
    // Waits for a voice-over longer than three seconds and returns false if none comes in time, so
    // a missing or very short recording fails the expectation.
    bool Speaks()
    {
        return RunUntil([&] {
            return Service<speech::IVoiceoverManager>().GetCurrentVoiceOverHandle().GetDurationInSeconds() > 3;
        });
    }
};

} // namespace

TEST_F(SamplesJourney, AfterTheFirstStartEverySampleOpensFromItsTileInEveryModeAndSpeaks)
{
    Launch();
    for (const char* control : {"languages", "English", "applyLanguage"})
        user().Click(control);
    WaitForReload();
    const content::CourseTable courses = Await(Service<content::ICourseListProvider>().GetCourses());
    EXPECT_EQ(courses.size(), 8);
    EXPECT_FALSE(courses.Contains(Sample::UnlistedBearing));

    for (const core::CoursePtr& course : courses) {
        for (const QString& mode : course->modes) {
            SCOPED_TRACE(qPrintable(course->name + ", mode " + mode));
            // Each pass needs the tile in the main menu, so the pass before it has to close its
            // course and wait for that scene.
            user().Click(Tile(user(), course->GetName()));
            user().Click("mode" + mode);
            WaitForCourse(course->id);
            EXPECT_EQ(SceneName(), mode == "1" ? "Objects" : "Animations");
            // In this mode each entry of the course's object structure must have got a mesh that
            // can be clicked.
            if (mode == "1")
                EXPECT_EQ(Service<scene::ObjectCollidersController>().CourseMeshes().size(),
                          Course().Objects->objectsStructure.size());
            EXPECT_TRUE(Speaks());
            user().Screenshot("sample-" + course->id + "-mode-" + mode);
            user().Click("globalClose");
            WaitForScene("Main menu");
        }
    }
}

TEST_F(SamplesJourney, ASampleIsReadAloudInEveryOtherLanguage)
{
    // English is left out because the test above has already listened to it.
    const std::map<QString, QString> names{{"ru", "Молекула воды"}, {"kk", "Су молекуласы"}, {"ar", "جزيء الماء"}};
    for (const auto& [language, name] : names) {
        Start(language);
        OpenCourse(Sample::Water);
        EXPECT_EQ(Course().CourseData->name, name);
        EXPECT_TRUE(Speaks()) << qPrintable(language);
    }
}

// The file names nodes by hashes of their paths, so a change to the model would put it out of step unnoticed.
TEST_F(SamplesJourney, ThePresentationBeginsWithTheEngineAsItOpens)
{
    OpenCourse(Sample::Engine);
    std::map<std::string, Vec3> positions;
    // Keys are the decimal text of each path's hash, the same form as the keys in the presentation
    // file.
    for (const Node* node : Course().CameraRoot->Subtree())
        positions[std::to_string(core::GetStableHashCode(node->Path()))] = node->LocalPosition();

    const Json presentation = ParseJson(ReadFile(SystemPaths::Documents() + "/Movra/How an engine works.mvr"));
    const Json& recorded = presentation["slides"][0]["ObjectTransforms"];
    // With an empty recording the loop below would check nothing and the test would pass.
    ASSERT_FALSE(recorded.empty());
    for (const auto& [key, transform] : recorded.items()) {
        // This has to come before positions[key], which would add a default position for an
        // unknown key and hide that the node is gone.
        ASSERT_TRUE(positions.contains(key)) << key;
        const Json& position = transform["position"];
        const Vec3 expected(ToNumber(position["x"]), ToNumber(position["y"]), ToNumber(position["z"]));
        EXPECT_LT(glm::distance(positions[key], expected), 0.01) << key;
    }
}

} // namespace movra::test
