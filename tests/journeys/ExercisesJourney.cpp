/*
 * Drives whole courses through the window as a learner would, taking exercises and quizzes, and
 * checks what is seen, scored, restored and reported. The shared fixture template adds helpers to
 * either of two bases: the plain course journey, and the online one, whose server keeps the mails
 * and events that the tests read back. A test usually opens a course, begins an exercise, answers
 * by clicks or drags, and then cancels or leaves with a report. Time moves by explicit steps, so
 * the waits between actions are part of each scenario. Cancelling does not wait for the model, so
 * a test that goes on has to wait until it is assembled again.
 */
#include "core/files/DirectoryPath.h"
#include "core/scenes/PreSceneClose.h"
#include "core/scenes/SceneLoader.h"
#include "core/settings/ILocalSettings.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "exercises/feedback/TextIds.h"
#include "exercises/labels/TrialLabelsItem.h"
#include "exercises/select/TrialSelect.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/system/Files.h"
#include "platform/world/Camera.h"
#include "platform/world/Node.h"
#include "platform/world/World.h"
#include "scene/parts/SelectionController.h"
#include "speech/voiceover/IVoiceoverManager.h"
#include "study/sockets/SocketController.h"
#include "tests/exercises/support/Pdf.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Examinee.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/theme/Theme.h"
#include "ui/util/Extensions.h"
#include "ui/util/Random.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QQuickWindow>
#include <QSignalSpy>
#include <gmock/gmock.h>

#include <numeric>

namespace movra::exercises {
namespace {

using namespace test;
using namespace std::string_literals;
using testing::HasSubstr;

// Base is a template parameter, so its members are not found by plain lookup: calls go through
// this->, and the using declaration below does the same service for user().
template <class Base> class Exercises : public Examinee<Base>
{
protected:
    using Base::user;

    // Seeds the generator after the course has opened, so that however many numbers were drawn on
    // the way, the draws that follow are the same in each run. Tests of the quiz call OpenCourse
    // with "2" themselves and so go without this seed.
    void Open(const QString& course)
    {
        this->OpenCourse(course, "1");
        ui::RandomGenerator().seed(1);
    }

    // Returns once the question is answered. The model may still be on its way back, so callers
    // wait for IsModelAssembled, and usually for "testLeft", before they touch it again.
    void Cancel()
    {
        user().Click("cancelTrial");
        this->Answer("Yes");
    }

    /// Lets time pass at ten frames a second, as on a slow machine.
    static void Crawl(double seconds)
    {
        // Each step is a tenth of a second, so Crawl(2.8) runs 28 frames and Crawl(0.4) runs 4.
        for (int frame = 0; frame < seconds * 10; ++frame) {
            // The full event loop turns just once per simulated second.
            if (frame % 10 == 0)
                QCoreApplication::processEvents();
            // Queued signals and calls are delivered in each frame, so code that relies on them
            // keeps pace even in the nine frames out of ten that skip the full event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            FrameLoop::Instance().Step(0.1);
        }
    }

    // Reads the toggle through its dynamic property; an item without one reads as off.
    bool IsOn(const QString& toggle) { return user().Find(toggle)->property("isOn").toBool(); }

    /// A pixel near the middle of the window where a ray meets these nodes first, in this order, and nothing else
    /// unless `more` is set.
    QPoint PixelWithHits(const QStringList& names, bool more = false)
    {
        const World& world = this->template Service<World>();
        // Scans rows from the top and each row from the left in steps of four pixels, and the
        // first match wins. The margins keep the result clear of the window's edges.
        for (int y = 200; y < 560; y += 4) {
            for (int x = 300; x < 980; x += 4) {
                // Window rows count downwards while the ray's screen point counts upwards, so y is
                // turned over: in a screen 720 high, row 200 becomes 520.
                const Vec2 screen(x, world.ScreenSize().y - y);
                QStringList hits;
                for (const RayHit& hit : world.RaycastAll(this->CameraManager().GetCamera().ScreenPointToRay(screen)))
                    hits << hit.node->Name();
                // With `more`, only the front of the list is compared, so Cornea, Iris, Lens would
                // match Cornea, Iris. Without it that ray is refused, and {"Cornea"} means a ray
                // that meets nothing behind the cornea. A ray with too few hits matches in neither
                // case.
                if (more ? hits.mid(0, names.size()) == names : hits == names)
                    return {x, y};
            }
        }
        throw std::logic_error("There is no pixel with the hits " + names.join(", ").toStdString());
    }

    // Spends 0.2 seconds before it looks, so a call also moves the scene on. In conditions joined
    // by && it stands first, so that the counters beside it are read after that time.
    bool Flashes(const QString& layer)
    {
        Advance(0.2);
        return user().Sees(layer);
    }
};

class ExercisesJourney : public Exercises<CourseJourney>
{
protected:
    /// Restarts, takes the report with what the dialogs offer, and gives the text of the report that was opened.
    std::string RestartWithReport(const QString& screenshot = {})
    {
        Service<core::SceneLoader>().ReloadScenes();
        Answer(core::TextFieldData::GetText(TextId::Yes));
        // A click near the bottom edge, outside the dialog, passes over the mail window without
        // sending anything. The report is then accepted and opened without a mail.
        user().Click(QPoint(640, 690));
        user().Click("accept");
        WaitForScene("Main menu");
        // A fatal assertion cannot be used in a function that returns a value, so this one records
        // the failure and the check below gives back an empty text. The count of one also means
        // that no report may have been opened before the call.
        EXPECT_EQ(urlOpener.opened.size(), 1);
        if (urlOpener.opened.empty())
            return {};
        const QString path = urlOpener.opened.front().toLocalFile();
        if (!screenshot.isEmpty())
            SavePdfPages(path, screenshot);
        return PdfText(path);
    }
};
using ResultsJourney = Exercises<OnlineJourney>;

TEST_F(ExercisesJourney, AssemblyScoresEachPieceAndRestoresTheScene)
{
    Open(Sample::Gearbox);
    // The places are noted while the model is still whole, since the exercise moves the pieces. A
    // part may own several nodes, and the score counts nodes, not parts.
    std::vector<std::pair<Node*, Vec3>> homes;
    for (const scene::CourseMesh* part : Parts()) {
        for (Node* piece : part->AssociatedObjects)
            homes.emplace_back(piece, piece->Position());
    }
    user().Click("testRight");
    user().Find("assemblyTrial");
    Advance(0.3);
    user().Screenshot("exercise-choice");
    // A click beside the choice closes it without starting anything, and the toggle that opened it
    // must go off as well.
    user().Click(QPoint(640, 690));
    user().WaitUntilGone("assemblyTrial");
    EXPECT_FALSE(IsOn("testLeft"));

    Begin("assemblyTrial");
    EXPECT_TRUE(user().Sees(QString("0/%1").arg(homes.size())) && user().Sees("Drag each piece to its place"));
    EXPECT_FALSE(user().Sees("testLeft") || user().Sees("descriptionLeft") || user().Sees("assemblyRight"));
    user().Screenshot("exercise-assembly");

    const auto [piece, home] = homes.front();
    const QPoint grip = PixelOn(piece->Name());
    // The drag covers the distance on screen between the piece and its home, and stops 20 pixels
    // off on both axes, so the snap has to do the rest. With the home at (500, 300), the piece at
    // (700, 200) and the grip at (705, 210), it ends at (525, 330).
    user().Drag(grip, grip + PixelOf(home) - PixelOf(piece->Position()) + QPoint(20, 20));
    Advance(study::SocketController::SNAP_DURATION);
    EXPECT_TRUE(Flashes("greenFlash") && user().Sees("Correct!"));
    EXPECT_FALSE(piece->GetComponent<study::SocketController>()->IsDraggaable());
    user().Screenshot("exercise-assembly-right");

    // A piece dropped far from its home is a wrong answer, yet the counter goes from 1 to 2: in
    // assembly a wrong answer uses up its turn, unlike in the exercise that asks for a part.
    user().Drag(PixelOn(homes.back().first->Name()), {1100, 620});
    EXPECT_TRUE(Flashes("redFlash") && user().Sees(QString("2/%1").arg(homes.size())));

    // No keeps the exercise running, which the statistic still on screen shows; only the second
    // attempt cancels it.
    user().Click("cancelTrial");
    Answer("No");
    EXPECT_TRUE(user().Sees("trialStatistic"));
    Cancel();
    // Positions mean nothing until the pieces have travelled back, so this wait has to come before
    // they are compared with their homes.
    ASSERT_TRUE(RunUntil([this] { return Course().IsModelAssembled(); }));
    for (const auto& [node, position] : homes)
        EXPECT_LT(glm::distance(node->Position(), position), 1e-4) << node->Name().toStdString();
    EXPECT_TRUE(IsOn("descriptionLeft"));
    EXPECT_FALSE(IsOn("testLeft") || IsOn("interactionLeft") || IsOn("assemblyLeft") || user().Sees("trialStatistic"));
}

TEST_F(ExercisesJourney, FindingPartsGoesOnAfterARightAnswerOrASkip)
{
    Open(Sample::Engine);
    Begin("selectTrial");
    const QString first = AskedPart();
    EXPECT_FALSE(user().Sees("confirmPart"));
    const auto& voice = Service<speech::IVoiceoverManager>();
    // The spy is set up before the first part is clicked, so a reading started by any selection
    // during the exercise would be caught.
    const QSignalSpy readings(&voice, &speech::IVoiceoverManager::AudioPlaybackStarted);

    user().Click(PixelOnPart(OtherPartThan(first)));
    user().Click("confirmPart");
    EXPECT_TRUE(Flashes("redFlash") && user().Sees("0/12"));
    // A wrong answer neither counts nor moves on: the score stays at 0/12 and the same part is
    // asked again, which is why it can be answered right next.
    EXPECT_EQ(AskedPart(), first);
    user().Screenshot("exercise-select");

    user().Click(PixelOnPart(first));
    user().Click("confirmPart");
    EXPECT_TRUE(Flashes("greenFlash") && user().Sees("1/12"));

    Advance(2s);
    // A double click on a part chooses and confirms it at once, so the button never has to be
    // pressed.
    user().DoubleClick(PixelOnPart(AskedPart()));
    EXPECT_TRUE(user().Sees("2/12"));
    EXPECT_FALSE(user().Sees("confirmPart"));

    Advance(2s);
    user().Click("skipPart");
    EXPECT_FALSE(Flashes("redFlash"));
    // Two parts are answered and one is skipped by now; nine more skips, for 3 to 11, make twelve
    // and end the exercise without a cancel.
    for (int part = 3; part < 12; ++part)
        user().Click("skipPart");
    EXPECT_FALSE(user().Sees("trialStatistic"));
    EXPECT_TRUE(RunUntil([this] { return Course().IsModelAssembled() && user().Sees("testLeft"); }));

    EXPECT_TRUE(readings.empty()) << "a spoken description would give the answer away";
    // The same kind of click is read aloud once the exercise is over, which shows that the silence
    // before it belonged to the exercise and not to a voice that never works.
    user().Click(PixelOnPart("Flywheel"));
    EXPECT_TRUE(RunUntil([&] { return !readings.empty(); }));
}

TEST_F(ExercisesJourney, EveryExerciseStartsWithNothingSelected)
{
    Open(Sample::Engine);
    const auto& selection = Service<scene::SelectionController>();
    for (const QString trial : {"selectTrial", "labelsTrial", "assemblyTrial"}) {
        // The selection is made afresh in each round, and the assertion below makes sure that
        // there was something for the exercise to clear.
        user().Click(PixelOnPart("Flywheel"));
        ASSERT_NE(selection.SelectedObject(), nullptr);
        Begin(trial);
        EXPECT_EQ(selection.SelectedObject(), nullptr) << qPrintable(trial);
        EXPECT_FALSE(user().Sees("confirmPart")) << qPrintable(trial);
        Cancel();
        // The next round clicks the flywheel where it stands, so the parts must be home first.
        ASSERT_TRUE(RunUntil([this] { return Course().IsModelAssembled() && user().Sees("testLeft"); }));
    }
}

TEST_F(ExercisesJourney, ASecondPressOnConfirmIsNoAnswerToTheNextPart)
{
    Open(Sample::Engine);
    Begin("selectTrial");
    const QString first = AskedPart();
    user().Click(PixelOnPart(first));
    // The position is kept because the button goes away after the first click, and the second
    // click has to land on the same spot, where nothing may take it for an answer.
    const QPoint confirm = user().CentreOf(user().Find("confirmPart"));
    user().Click(confirm);
    EXPECT_FALSE(user().Sees("confirmPart"));
    user().Click(confirm);
    EXPECT_TRUE(Flashes("greenFlash") && !user().Sees("redFlash") && user().Sees("1/12"));
    EXPECT_NE(AskedPart(), first);

    user().Click(PixelOnPart(AskedPart()));
    user().DoubleClick(user().CentreOf(user().Find("confirmPart")));
    EXPECT_TRUE(user().Sees("2/12") && !user().Sees("redFlash"));
    // The share is taken of the answers given, not of all twelve parts: two right out of two make
    // 100%. A stray second answer recorded by either double press would lower it.
    EXPECT_THAT(RestartWithReport(), HasSubstr("Correct answers: 100%"));
}

TEST_F(ExercisesJourney, TheVerdictIsASolidCardForTheWholeOfItsTimeInEveryLanguageAndSize)
{
    // The colour of the card beside its word, in the window's picture of this moment.
    const auto cardColour = [&](const QString& name) {
        return CardColour(user().Screenshot(name), *user().Find("answerVerdict"));
    };
    for (const QString language : {"en", "ar", "ru", "kk"}) {
        Start(language);
        Open(Sample::Engine);
        Begin("selectTrial");
        const QString first = AskedPart();
        // Two wrong parts are needed, one for each window size below. Wrong answers leave the
        // question standing, so the first part is still the one asked for after both sizes.
        QStringList wrong;
        for (const auto* part : Parts())
            if (part->Data.name != first && wrong.size() < 2)
                wrong.append(part->Data.name);
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
            Resize(size);
            Advance(0.5s);
            const QString suffix = QString("-%1-%2").arg(language).arg(size.width());

            // A part that was not chosen before, since a second click would only let go of it.
            user().Click(PixelOnPart(wrong.takeFirst()));
            user().Click("confirmPart");
            // The card must have its full colour 0.05 seconds after the answer and still have it
            // 1.3 seconds later; half a second after that, at about 1.85 seconds, it must be gone.
            Advance(0.05s);
            EXPECT_EQ(cardColour("exercise-verdict-coming" + suffix), ui::Theme::Negative()) << "it does not fade in";
            const QQuickItem* word = user().Find(core::TextFieldData::GetText(TextId::FeedbackWrong));
            EXPECT_GE(word->property("font").value<QFont>().pixelSize(), 44);
            EXPECT_EQ(word->property("color").value<QColor>(), QColor(Qt::white));
            Advance(1.3s);
            EXPECT_EQ(cardColour("exercise-verdict-going" + suffix), ui::Theme::Negative()) << "nor out";
            Advance(0.5s);
            EXPECT_FALSE(user().Sees("answerVerdict"));
        }
        user().Click(PixelOnPart(first));
        user().Click("confirmPart");
        Advance(0.3s);
        EXPECT_EQ(cardColour("exercise-verdict-right-" + language), ui::Theme::Positive());
        EXPECT_TRUE(user().Sees(core::TextFieldData::GetText(TextId::FeedbackRight)));
    }
}

TEST_F(ExercisesJourney, LabelsLeaveTheStripWhenTheyAreDroppedOnTheirPart)
{
    Open(Sample::Engine);
    Begin("labelsTrial");
    Advance(4s);
    auto* label = qobject_cast<TrialLabelsItem*>(user().FindAll("partLabel").last());
    const QString name = label->Name();
    const QPoint slot = user().CentreOf(label);
    user().Screenshot("exercise-labels");

    const QPoint elsewhere = PixelOnPart(OtherPartThan(name));
    // The drag is split into press, move and release so that its middle can be checked: the part
    // under the pointer is selected and the label is drawn at 0.6 of its size.
    user().Press(slot);
    user().MoveTo(elsewhere);
    Advance(0.4);
    EXPECT_EQ(Service<scene::SelectionController>().SelectedObject()->Data.name, OtherPartThan(name));
    EXPECT_DOUBLE_EQ(label->scale(), 0.6);
    user().Screenshot("exercise-labels-drag");
    user().Release(elsewhere);
    EXPECT_TRUE(Flashes("redFlash"));
    // A label dropped on the wrong part is back in its slot, so the next drag can start from the
    // same point.
    EXPECT_EQ(user().CentreOf(label), slot);

    user().Drag(slot, PixelOnPart(name));
    EXPECT_TRUE(Flashes("greenFlash") && user().Sees("1/12"));
    EXPECT_FALSE(user().Sees(name));
    Advance(3s);
    user().Screenshot("exercise-labels-refilled");
}

// Taken apart, the eye's clear cornea still lies over part of its iris, and over nothing where the pupil is.
TEST_F(ExercisesJourney, AnAnswerGoesToThePartThatIsSeenThroughAClearOne)
{
    Open(Sample::Eye);
    // Replaces the seed of 1 that Open has just set, so the draws of this test follow a fixed
    // sequence of their own.
    ui::RandomGenerator().seed(2);
    const auto& selection = Service<scene::SelectionController>();
    // Gives an empty name when nothing is selected, so a comparison fails with a message instead
    // of reading through a null pointer.
    const auto selected = [&] {
        return selection.SelectedObject() ? selection.SelectedObject()->Data.name : QString();
    };
    // The label must be in the strip at the time of the call. Its position is looked up anew for
    // each drag, since the strip is refilled after a right answer.
    const auto label = [&](const QString& name) {
        const auto labels = user().FindAll("partLabel");
        return user().CentreOf(*std::ranges::find(
            labels, name, [](QQuickItem* item) { return qobject_cast<TrialLabelsItem*>(item)->Name(); }));
    };

    Begin("labelsTrial");
    Advance(4s);
    // Both pixels are looked for once the model has come apart. At the first the iris shows
    // through the cornea and must get the answer; at the second only the cornea is there and must
    // get it itself.
    const QPoint iris = PixelWithHits({"Cornea", "Iris"});
    const QPoint pupil = PixelWithHits({"Cornea"});
    user().Drag(label("Iris"), iris);
    EXPECT_TRUE(Flashes("greenFlash") && user().Sees("1/12"));
    Advance(3s);
    user().Drag(label("Cornea"), pupil);
    EXPECT_TRUE(Flashes("greenFlash") && user().Sees("2/12"));
    Cancel();
    ASSERT_TRUE(RunUntil([this] { return Course().IsModelAssembled() && user().Sees("testLeft"); }));

    Begin("selectTrial");
    // The order of the questions is drawn at random, so parts are skipped until the iris is asked
    // for.
    while (AskedPart() != "Iris")
        user().Click("skipPart");
    user().Click(PixelWithHits({"Cornea", "Iris"}));
    EXPECT_EQ(selected(), "Iris");
    user().Click("confirmPart");
    EXPECT_TRUE(Flashes("greenFlash"));
    user().Click(PixelWithHits({"Cornea"}));
    EXPECT_EQ(selected(), "Cornea");
    Cancel();

    // In the study, a click still selects the clear part in front.
    ASSERT_TRUE(RunUntil([this] { return Course().IsModelAssembled() && user().Sees("testLeft"); }));
    // The model is whole again and other parts may lie behind these two, so further hits are let
    // through.
    user().Click(PixelWithHits({"Cornea", "Iris"}, true));
    EXPECT_EQ(selected(), "Cornea");
}

TEST_F(ExercisesJourney, AnAssemblyPieceIsTakenWhereItIsSeenThroughAClearOne)
{
    Open(Sample::Eye);
    Begin("assemblyTrial");
    Advance(4s);
    Node& cornea = ModelNode("Cornea");
    Node& iris = ModelNode("Iris");
    const Vec3 corneaAt = cornea.Position();
    const Vec3 irisAt = iris.Position();

    // Further hits are allowed, because only the order of the two front nodes matters: the drag
    // must take the iris although the ray meets the cornea first.
    const QPoint grip = PixelWithHits({"Cornea", "Iris"}, true);
    user().Drag(grip, grip + QPoint(0, 120));
    EXPECT_TRUE(Flashes("redFlash"));
    // Both distances are needed: the first shows that the piece behind moved, the second that the
    // clear one in front stayed where it was.
    EXPECT_GT(glm::distance(iris.Position(), irisAt), 0.1);
    EXPECT_LT(glm::distance(cornea.Position(), corneaAt), 1e-4);
    Cancel();
}

TEST_F(ExercisesJourney, AnExerciseCancelledWhileTheModelComesApartLeavesItAssembled)
{
    Start("ar");
    Open(Sample::Engine);
    // The exercise is started by single clicks instead of Begin, so that just ten frames pass and
    // the model is still coming apart when it is ended.
    user().Click("testLeft");
    user().Click("selectTrial");
    Frames(10);
    user().Screenshot("exercise-select-ar");
    ASSERT_TRUE(Course().IsModelAssembled()) << "the flag changes when the run ends";
    user().Find<TrialSelect>()->End();
    // The run apart is not broken off: the flag first turns false, and only then does the model go
    // back together. Waiting for the assembled state alone would succeed at once, since the flag
    // is still true here.
    EXPECT_TRUE(RunUntil([this] { return !Course().IsModelAssembled(); }));
    EXPECT_TRUE(RunUntil([this] { return Course().IsModelAssembled(); }));
}

TEST_F(ExercisesJourney, AModelWhosePartsDoNotTouchIsNotOfferedForAssembly)
{
    Open(Sample::Acrylonitrile);
    user().Click("testLeft");
    user().Find("selectTrial");
    EXPECT_TRUE(user().Sees("labelsTrial") && !user().Sees("assemblyTrial"));
}

TEST_F(ExercisesJourney, TheOfferedExercisesStandTogetherInTheMiddleOfTheirWindow)
{
    for (const QString language : {"en", "ru", "kk", "ar"}) {
        Start(language);
        // Each course is paired with the number of exercises it offers; the water model goes
        // without assembly, so the layout is checked with two cards and with three.
        for (const auto& [course, offered] : {std::pair{Sample::Water, 2}, {Sample::Gearbox, 3}}) {
            Open(course);
            user().Click("testLeft");
            for (const QSize size : {QSize(1024, 600), QSize(1280, 720)}) {
                Resize(size);
                Advance(0.5s);
                const QString name = QString("exercise-choice-%1-%2-%3").arg(offered).arg(language).arg(size.width());
                user().Screenshot(name);
                QList<QRectF> cards;
                for (const QString trial : {"assemblyTrial", "selectTrial", "labelsTrial"}) {
                    if (const QQuickItem* card = user().Sees(trial) ? user().Find(trial) : nullptr)
                        cards.append(card->mapRectToScene({{}, card->size()}));
                }
                ASSERT_EQ(cards.size(), offered) << name.toStdString();
                // The cards were gathered in a fixed order of names, but a right-to-left language
                // may place them the other way round, and the gaps below need neighbours from left
                // to right.
                std::ranges::sort(cards, {}, &QRectF::left);
                // Joins the cards into one rectangle. Cards at 300 to 500, 540 to 740 and 780 to
                // 980 give 300 to 980 with its centre at 640, the middle of a window 1280 wide;
                // their gaps of 40 are equal and below 50, a quarter of a card.
                const QRectF all = std::accumulate(cards.begin(), cards.end(), cards.front(), std::bit_or<>());
                // The window stands in the middle of the screen.
                EXPECT_NEAR(all.center().x(), size.width() / 2.0, 1) << name.toStdString();
                for (int index = 1; index < cards.size(); ++index) {
                    EXPECT_NEAR(cards[index].left() - cards[index - 1].right(), cards[1].left() - cards[0].right(), 1);
                    EXPECT_LT(cards[index].left() - cards[index - 1].right(), cards[0].width() / 4);
                    EXPECT_GT(cards[index].left(), cards[index - 1].right()) << name.toStdString();
                }
            }
        }
    }
}

TEST_F(ExercisesJourney, ARestartAndTheWindowsCloseButtonAskAboutTheAnswers)
{
    Open(Sample::Engine);
    Begin("selectTrial");
    user().Click("skipPart");
    // Closing the window and reloading the scenes must both stop at the question, and Cancel must
    // leave the exercise with its score as it was.
    stage().Window().close();
    Answer("Cancel");
    Service<core::SceneLoader>().ReloadScenes();
    Answer("Cancel");
    EXPECT_TRUE(user().Sees("1/12") && !device.hasQuit);

    EXPECT_THAT(RestartWithReport(), HasSubstr("Skipped"));
}

TEST_F(ExercisesJourney, AnArabicReportKeepsItsDateAndItsNumbersFromLeftToRight)
{
    Start("ar");
    Open(Sample::Engine);
    Begin("selectTrial");
    user().Click("skipPart");
    const std::string report = RestartWithReport("report-arabic");
    // The digit groups must come as two, two and four, with the time after them. If the text ran
    // from right to left, the group of four or the time would come first.
    EXPECT_THAT(report, testing::ContainsRegex(R"(\b[0-9]{2}-[0-9]{2}-[0-9]{4} [0-9]{2}:[0-9]{2}\b)"));
    // One skipped part out of one gives 0%. The word boundary keeps 100% from matching, since its
    // last zero follows another digit.
    EXPECT_THAT(report, testing::ContainsRegex(R"(\b0% )"));
}

TEST_F(ExercisesJourney, ASlowPictureIsMentionedOnceAndNeverDuringAnExerciseOrAClassQuiz)
{
    const QString question = "Lower the graphics quality?";
    OpenCourse(Sample::Engine, "2");
    OpenLobby(user());
    Crawl(30);
    EXPECT_FALSE(user().Sees(question)) << "while the class gathers for a quiz";
    user().Click("leaveLobby");

    Open(Sample::Engine);
    Begin("selectTrial");
    Crawl(30);
    EXPECT_FALSE(user().Sees(question)) << "during an exercise";
    Cancel();
    // A click each second keeps the three quiet seconds from ever passing, so the question must
    // hold back although the picture has been slow for long enough.
    for (int second = 0; second < 25; ++second) {
        Crawl(1);
        user().Click(QPoint(1000, 600));
        ASSERT_FALSE(user().Sees(question)) << "a click at second " << second << " might land on it";
    }
    // The two waits lie on either side of the limit: 2.8 seconds after the last click it is too
    // early, and at 3.2 the question must be there.
    Crawl(2.8);
    EXPECT_FALSE(user().Sees(question)) << "within three seconds of a click";
    Crawl(0.4);
    user().Find(question);
    user().Screenshot("low-frame-rate");
    Answer("No");
    Crawl(30);
    EXPECT_FALSE(user().Sees(question)) << "after No";

    // Reloading the scenes must not bring the question back: the answer No outlives them.
    Service<core::SceneLoader>().ReloadScenes();
    WaitForReload();
    Open(Sample::Engine);
    Crawl(30);
    EXPECT_FALSE(user().Sees(question)) << "after a soft restart";
}

TEST_F(ExercisesJourney, AReportThatCannotBeMailedOrOpenedSaysWhereItWasSaved)
{
    const auto exportTo = [this](const QString& address) {
        Open(Sample::Engine);
        Begin("selectTrial");
        user().Click("skipPart");
        user().Click("globalClose");
        Answer("Yes");
        user().Click("email");
        // Selects what the field already holds, so the typed address replaces it instead of being
        // added to it.
        user().Key(Qt::Key_A, Qt::ControlModifier);
        user().Type(address);
        EXPECT_FALSE(user().Sees("This is not a valid e-mail address"));
        user().Screenshot("results-address");
        Answer("sendButton");
        SignReport("Ann", "7/B");
        WaitForScene("Main menu");
        // The opened reports pile up over both calls, so the latest one is taken. It is read even
        // when opening is set to fail, as the fake opener still notes the request.
        return QDir::toNativeSeparators(QFileInfo(urlOpener.opened.last().toLocalFile()).absolutePath());
    };
    // The field's own example address is refused by the mail before it leaves.
    AllowWarning("Email has incorrect format");
    QString folder = exportTo("name@example.com");
    user().Find("Connection error");
    EXPECT_EQ(TextOf(user(), "toastContent"), "The report was saved in " + folder + ".");
    // The second export waits for a message with the same title, which could be mistaken for this
    // one if it were still on screen.
    user().WaitUntilGone("Connection error");

    // From here on opening fails too, so the folder is told twice: first because the report could
    // not be opened, then because the mail did not go.
    urlOpener.succeeds = false;
    folder = exportTo("ann@example.info");
    user().Find("The report was saved");
    EXPECT_EQ(TextOf(user(), "toastContent"), folder);
    Advance(0.5);
    user().Screenshot("results-not-opened");
    // No mail server is set up, so this mail fails on its way.
    user().Find("Connection error");
    EXPECT_EQ(TextOf(user(), "toastContent"), "The report was saved in " + folder + ".");
    Advance(0.5);
    user().Screenshot("results-not-mailed");
}

TEST_F(ResultsJourney, LeavingOffersAReportThatIsWrittenMailedAndOpened)
{
    Open(Sample::Engine);
    Service<core::ILocalSettings>().SetResultEmail("teacher@example.org");
    Begin("selectTrial");
    const QString asked = AskedPart();
    user().Click(PixelOnPart(asked));
    user().Click("confirmPart");
    user().Click("skipPart");

    user().Click("globalClose");
    user().Click("globalClose");
    EXPECT_EQ(user().FindAll("Save your results as a PDF report?").size(), 1) << "a second press must not leave";
    user().Screenshot("results-question");
    Answer("Cancel");

    const auto exportAs = [this](const QString& name) {
        user().Click("globalClose");
        Answer("Yes");
        EXPECT_TRUE(user().Sees("teacher@example.org"));
        Answer("sendButton");
        SignReport(name, "7/B");
    };
    // A plain file where the results folder should be makes the writing fail. The course must then
    // stay open, so that the answers are not lost and a second try can succeed.
    WriteFileAtomically(DataPath("a file"), "");
    AllowWarning("Not a directory");
    core::DirectoryPath::ResultPath.SetValue(DataPath("a file"));
    exportAs("Ann");
    user().Screenshot("results-failed");
    Answer("OK");
    EXPECT_EQ(SceneName(), "Objects");

    core::DirectoryPath::ResultPath.SetValue("~/Desktop/");
    exportAs("Ann #1");
    WaitForScene("Main menu");
    ASSERT_EQ(urlOpener.opened.size(), 1);
    const QString path = urlOpener.opened.front().toLocalFile();
    // The slash of the group would split the path, so 7/B becomes 7B in the file's name, while the
    // report itself keeps the group as it was typed.
    EXPECT_TRUE(path.startsWith(ExpandHome("~/Desktop/Ann #1 7B ")));
    const std::string text = PdfText(path);
    // One part answered right and one skipped make 50%: a skip counts as an answer that was not
    // right.
    for (const std::string& expected : {"Group: 7/B"s, asked.toStdString(), "Skipped"s, "Correct answers: 50%"s})
        EXPECT_THAT(text, HasSubstr(expected));
    SavePdfPages(path, "report");

    ASSERT_TRUE(RunUntil([this] { return !server.Mails().empty(); }));
    const Json mail = server.Mails().front();
    EXPECT_EQ(mail["to"], Json::array({"teacher@example.org"}));
    EXPECT_EQ(mail["attachments"][0]["size"], QFileInfo(path).size());
    // A failure of the mail would be told only after its work has ended, so the workers are waited
    // for before the messages are checked.
    WaitForWorkers();
    Advance(1s);
    EXPECT_FALSE(user().Sees("Connection error") || user().Sees("The report was saved"))
        << "the report is its own answer";
    EXPECT_THAT(server.Events().dump(), HasSubstr(R"("Type":"Select")"));
}

TEST_F(ResultsJourney, TheNextLearnerInheritsNeitherAddressNorAnswersNorTime)
{
    OpenCourse(Sample::Engine, "2");
    Service<core::ILocalSettings>().SetResultEmail("first@example.org");
    const auto answerAndExport = [this](const QString& option, const std::function<void()>& leaveMailWindow) {
        user().Click("testLeft");
        Answer("singleQuiz");
        user().Click(option);
        user().Click("cancelQuiz");
        Answer("Yes");
        Advance(60s);

        // Leaves with an action that does nothing, so the questions and the report come as usual
        // but the course stays open for the next learner.
        Service<core::PreSceneClose>().Leave([] {});
        Answer("Yes");
        leaveMailWindow();
        Answer("accept");
        return PdfText(urlOpener.opened.last().toLocalFile());
    };
    EXPECT_THAT(answerAndExport("Camshaft", [this] { Answer("sendButton"); }), HasSubstr("Time spent: 00:0"));
    // The first learner's answer was wrong and this one is right. Had it been carried over, one
    // right out of two would give 50% instead of 100%.
    EXPECT_THAT(answerAndExport("Connecting rod", [this] { user().Click(QPoint(640, 690)); }),
                HasSubstr("Correct answers: 100%"));

    ASSERT_TRUE(RunUntil([this] { return !server.Mails().empty(); }));
    WaitForWorkers();
    // The second learner passed over the mail window, so once the workers are done there must
    // still be just the first learner's mail.
    EXPECT_EQ(server.Mails().size(), 1);
}

TEST_F(ExercisesJourney, QuizAnswersAreRecordedAndCanBeDiscarded)
{
    OpenCourse(Sample::Engine, "2");
    user().Click("testLeft");
    Answer("singleQuiz");
    user().Click("Camshaft");
    EXPECT_TRUE(Flashes("redFlash"));
    user().Screenshot("quiz-feedback");
    user().Click("globalClose");
    Answer("No");
    WaitForScene("Main menu");

    OpenCourse(Sample::Engine, "2");
    user().Click("testLeft");
    Answer("singleQuiz");
    user().Click("Camshaft");
    // Loads another mode straight away, without asking, while the quiz still holds an answer. The
    // quiz's question must be dropped with its scene, or it would come up in a course that has
    // nothing to save.
    Service<core::SceneLoader>().LoadCourse(Course().CourseData, "1");
    EXPECT_FALSE(Service<core::PreSceneClose>().DoesHavePreCloseEvents()) << "the question ends with its scene";
    EXPECT_TRUE(urlOpener.opened.empty());
}

} // namespace
} // namespace movra::exercises
