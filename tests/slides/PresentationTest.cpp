/*
 * Pins down the slide model and its file format without opening a window. Watched turns the slides
 * and the signals of a presentation into two short strings, so each operation can be checked as
 * one table row. The file tests compare exact bytes, read them back, and then feed the reader
 * incomplete and wrong input.
 */
#include "platform/json/Json.h"
#include "slides/model/PresentationFile.h"
#include "slides/strip/SlideItemView.h"

#include <gtest/gtest.h>

namespace movra::slides {
namespace {

/// Slides whose texts are the letters of `names`, and a log of what happens to them.
struct Watched : PresentationData
{
    explicit Watched(const QString& names, int current = 0)
    {
        // AddSlide makes the new slide current, so the letter goes to the slide that was just
        // added.
        for (const QChar name : names) {
            AddSlide();
            ReadCurrentSlide()->text = name;
        }
        // The signals are connected only after the slides are built and marked as saved, so the
        // log holds nothing but what the tested operation does.
        SwitchToSlide(current);
        SetChangesSaved();
        // Each entry is a mark followed by the index from the signal: "m1" is a slide inserted at
        // index 1 by a move.
        const auto note = [this](const char* what) {
            return [=, this](int index) { log += what + QString::number(index); };
        };
        connect(this, &PresentationData::SlideAdded, note("+"));
        connect(this, &PresentationData::SlideInserted, note("m"));
        connect(this, &PresentationData::SlideDeleted, note("-"));
        connect(this, &PresentationData::SlideSwitched, note(">"));
    }

    /// "a[b]c", with the current slide in brackets.
    QString Order() const
    {
        QString order;
        for (const SlidePtr& slide : ReadAllSlides())
            order += slide == ReadCurrentSlide() ? '[' + slide->text + ']' : slide->text;
        return order;
    }

    QString log;
};

TEST(Presentation, EachOperationLeavesTheRightSlideCurrentAndSaysWhatHappened)
{
    struct Case
    {
        const char* slides;
        int current;
        void (*act)(Watched&);
        const char* order;
        const char* log;
        bool staysSaved;
    };
    // The log also fixes the order of signals. Deleting the only slide first adds an empty one at
    // 1, switches to it and then deletes 0, so a presentation is not left without slides. Deleting
    // the current slide switches away first, so in ">1-0" the 1 still counts the slide about to
    // go. Deleting an earlier slide logs no switch, although the current index drops from 2 to 1.
    const Case cases[] = {
        {"a", 0, [](Watched& p) { p.DeleteCurrentSlide(); }, "[]", "+1>1-0", false},
        {"abc", 2, [](Watched& p) { p.DeleteCurrentSlide(); }, "a[b]", ">1-2", false},
        {"abc", 0, [](Watched& p) { p.DeleteCurrentSlide(); }, "[b]c", ">1-0", false},
        {"abc", 2, [](Watched& p) { p.TryDeleteSlide(0); }, "b[c]", "-0", false},
        {"abc", 0, [](Watched& p) { p.TryDeleteSlide(3); }, "[a]bc", "", true},
        {"abc", 2, [](Watched& p) { p.SwitchToNextSlide(); }, "[a]bc", ">0", true},
        {"abc", 0, [](Watched& p) { p.SwitchToPreviousSlide(); }, "ab[c]", ">2", true},
        {"", 0, [](Watched& p) { p.SwitchToNextSlide(); }, "", "", true},
        {"abc", 0, [](Watched& p) { p.TryMoveSlide(false, p.ReadSlide(0)); }, "b[a]c", "m1", false},
        {"abc", 0, [](Watched& p) { p.TryMoveSlide(true, p.ReadSlide(0)); }, "[a]bc", "", true},
        {"abc", 2, [](Watched& p) { p.TryMoveSlide(false, p.ReadSlide(2)); }, "ab[c]", "", true},
    };
    for (const Case& row : cases) {
        // The distance from the start of the table is the row number, which a failure message then
        // shows.
        SCOPED_TRACE(&row - cases);
        Watched presentation(row.slides, row.current);
        row.act(presentation);
        EXPECT_EQ(presentation.Order(), row.order);
        EXPECT_EQ(presentation.log, row.log);
        EXPECT_EQ(presentation.AreChangesSaved(), row.staysSaved);
    }
}

TEST(Presentation, ATitleIsTheFirstLineWithoutTags)
{
    // The text is cut at "\n" alone, so the "\r" before it stays in the title.
    EXPECT_EQ(SlideItemView::TitleOf("<b>Word</b>\r\nmore"), "Word\r");
    // With an empty first line there is nothing to show, so the whole text is kept.
    EXPECT_EQ(SlideItemView::TitleOf("\nlate\nstart"), "\nlate\nstart");
    EXPECT_EQ(SlideItemView::TitleOf("<img src=x>whole"), "whole");
}

TEST(PresentationFile, HasItsExactFormAndReadsBack)
{
    const auto slide = std::make_shared<Slide>();
    slide->text = "Ә \"x\"";
    slide->textPosition = {0, -2};
    // A zero vector has no direction, and its "normalized" entry is left out of the file.
    slide->textPanelSize = {0, 0};
    slide->QuestionData = {QuestionType::TrueFalse, "Q", {"T", "F"}, "F"};
    // The negative zero has to be written as 0.0. The square of 0.1 appears as 0.010000001 because
    // it is calculated in single precision.
    slide->ObjectTransforms.Set(-7, {.position = {0.1f, -0.0f, 0}, .scale = {1, 0, 0}});
    // "normalized" is also a derived entry of vectors, but as the key of an annotation it is
    // ordinary data and must survive.
    slide->Annotations = {{"normalized", "kept"}};
    const QByteArray file = WritePresentation(PresentationData(12, {slide}));

    EXPECT_EQ(
        file.toStdString(),
        R"({"version":"0.2","courseId":12,"slides":[{"text":"Ә \"x\"","textPosition":{"x":0.0,"y":-2.0,"normalized":)"
        R"({"x":0.0,"y":-1.0,"magnitude":1.0,"sqrMagnitude":1.0},"magnitude":2.0,"sqrMagnitude":4.0},"textPanelSize":)"
        R"({"x":0.0,"y":0.0,"magnitude":0.0,"sqrMagnitude":0.0},"textFontSize":30.0,"QuestionData":{"Type":1,)"
        R"("Question":"Q","AnswerOptions":["T","F"],"CorrectAnswer":"F"},"ObjectTransforms":{"-7":{"position":)"
        R"({"x":0.1,"y":0.0,"z":0.0,"normalized":{"x":1.0,"y":0.0,"z":0.0,"magnitude":1.0,"sqrMagnitude":1.0},)"
        R"("magnitude":0.1,"sqrMagnitude":0.010000001},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0,"eulerAngles":)"
        R"({"x":0.0,"y":0.0,"z":0.0,"magnitude":0.0,"sqrMagnitude":0.0}},"scale":{"x":1.0,"y":0.0,"z":0.0,)"
        R"("magnitude":1.0,"sqrMagnitude":1.0}}},"Annotations":{"normalized":"kept"}}]})");
    // Reading and writing again has to give the same bytes, so derived values may not drift.
    EXPECT_EQ(WritePresentation(*ReadPresentation(file)), file);
}

TEST(PresentationFile, EveryPlacementComesBackExactlyHoweverItsDirectionRounds)
{
    const auto slide = std::make_shared<Slide>();
    slide->ObjectTransforms.Set(0, {.position = {-4.75f, 4.6f, 0.05f}});
    // The 499 keys give positions, angles and scales of very different sizes, with y running from
    // -1 to about -0.002.
    for (int key = 1; key < 500; ++key)
        slide->ObjectTransforms.Set(-key, {glm::vec3(key * 0.37, -1.0 / key, 1e-6 * key),
                                           glm::quat(FromEuler({key * 7.0, key * 1.3, -1e-6})), glm::vec3(key + 0.5)});
    const QByteArray file = WritePresentation(PresentationData(1, {slide, slide}));
    EXPECT_NO_THROW(ParseJson(file));
    // A tiny negative angle such as -1e-6, moved into the range from 0 to 360, rounds to 360 in
    // single precision; it must not be written that way.
    EXPECT_FALSE(file.contains(R"("z":360.0)"));
    // Entries are compared exactly, without a tolerance, and on the second slide, so the repeated
    // one is checked too.
    EXPECT_EQ(ReadPresentation(file)->ReadSlide(1)->ObjectTransforms.Entries(), slide->ObjectTransforms.Entries());
}

TEST(PresentationFile, NullsAndStrangeKeysAreForgivenAndWrongKindsAreNot)
{
    EXPECT_EQ(ReadPresentation("null"), nullptr);
    EXPECT_EQ(ReadPresentation("{}")->courseId, 0);
    EXPECT_EQ(ReadPresentation(R"({"slides":null})")->GetSlideCount(), 0);

    // Names match in any case and unknown ones are skipped. The null slide is dropped, which
    // leaves two of three, and null fields keep their defaults.
    const PresentationPtr read = ReadPresentation(
        R"({"COURSEID":5,"other":[1],"Slides":[null,{"text":null,"QuestionData":null,"ObjectTransforms":null},)"
        R"({"questiondata":{"AnswerOptions":null},"ObjectTransforms":{"1":null,"2":{"position":{"extra":[{}],"X":3}}}}]})");
    EXPECT_EQ(read->courseId, 5);
    ASSERT_EQ(read->GetSlideCount(), 2);
    EXPECT_EQ(read->ReadSlide(0)->textPosition, glm::vec2(-200, -84));
    // The null under key 1 leaves no entry, and key 2 takes only x from the file.
    const std::vector<TransformMap::Entry> expected{{2, {.position = {3, 0, 0}}}};
    EXPECT_EQ(read->ReadSlide(1)->ObjectTransforms.Entries(), expected);

    // Wrong kinds are refused at each level, from the root down to a key that is no number. 1e300
    // is valid JSON but too large for a float.
    for (const char* foreign :
         {"", "[]", "7", R"({"slides":{}})", R"({"slides":[3]})", R"({"courseId":"x"})",
          R"({"slides":[{"ObjectTransforms":{"a":{}}}]})", R"({"slides":[{"textPosition":{"x":1e300}}]})"})
        EXPECT_THROW(ReadPresentation(foreign), JsonError) << foreign;
}

} // namespace
} // namespace movra::slides
