#include "core/scenes/SceneLoader.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "platform/runtime/FrameLoop.h"
#include "scene/loading/CameraLoader.h"
#include "scene/loading/CourseLoader.h"
#include "scene/loading/TextIds.h"
#include "scene/modes/ModeStarter.h"
#include "slides/files/TextIds.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/loading/LoadingWindow.h"
#include "ui/windows/WindowFactory.h"

#include <QTest>

namespace movra::test {
namespace {

QString Text(int id)
{
    return core::TextFieldData::GetText(id);
}

/// Escape pressed as a course opens, as a person presses it: a step of the load holds its frame up, so the key
/// reaches the window only once the next frame has run.
class EscapeAsACourseOpensJourney : public CourseJourney
{
protected:
    enum class Stage { Click, Bundle, Texts, ModeStart, LastFrame };
    /// Pressed and let go within one frame, held for seven, or tapped right after a click, which a frame shows first.
    enum class Press { Tap, Held, AfterClick };

    /// Yes, No, or another way out while it is asked, which leaves as a yes does.
    enum class Answer { Yes, No, EscapeAgain, CloseButton };
    enum class Opening { First, Again };

    struct Case
    {
        const char* modeButton;
        Stage stage;
        Press press;
        Answer answer;
        Opening opening = Opening::Again;
    };

    EscapeAsACourseOpensJourney()
    {
        QObject::connect(&FrameLoop::Instance(), &FrameLoop::FrameEnded, &_context, [this] {
            for (auto action = _scheduled.begin(); action != _scheduled.end();) {
                if (action->first > FrameLoop::Instance().FrameCount()) {
                    ++action;
                    continue;
                }
                const auto run = std::move(action->second);
                action = _scheduled.erase(action);
                run();
            }
        });
    }

    /// Runs an action as the frame that comes that many frames after the current one ends.
    void AtEndOfFrame(int frames, std::function<void()> action)
    {
        _scheduled.emplace_back(FrameLoop::Instance().FrameCount() + frames, std::move(action));
    }

    void Escape(Press press)
    {
        // On the loading window, which takes the click and does nothing with it.
        if (press == Press::AfterClick)
            QTest::mouseClick(&stage().Window(), Qt::LeftButton, {}, {100, 360});
        user().KeyEvent(QEvent::KeyPress, Qt::Key_Escape);
        if (press != Press::Held)
            user().KeyEvent(QEvent::KeyRelease, Qt::Key_Escape);
        else
            AtEndOfFrame(7, [this] { user().KeyEvent(QEvent::KeyRelease, Qt::Key_Escape); });
    }

    /// Watches the course's load from its first step on.
    void Follow(ui::LoadingWindow& window, Stage stage, QObject& context, const std::function<void()>& pressOnce)
    {
        _window = &window;
        QObject::connect(&Service<scene::CourseLoader>(), &scene::CourseLoader::CourseLoaded, &context,
                         [this] { _hasShown = true; });
        if (stage == Stage::ModeStart)
            QObject::connect(&scene::CameraLoader::Events(), &scene::CameraLoaderEvents::OnCameraChangeEvent, &context,
                             pressOnce);
        if (stage == Stage::LastFrame)
            QObject::connect(&Service<scene::ModeStarter>(), &scene::ModeStarter::ModeLoaded, &context, pressOnce);
    }

    /// Opens the engine in a mode, and presses Escape as the opening reaches the stage.
    void OpenWithEscape(const Case& at)
    {
        _isPressed = _isOpening = false;
        _window = nullptr;
        _hasShown = false;
        const auto pressOnce = [this, press = at.press] {
            if (!std::exchange(_isPressed, true))
                AtEndOfFrame(1, [this, press] { Escape(press); });
        };
        const auto onStep = [this, pressOnce](const QString& step) {
            return [this, pressOnce, step] {
                if (_window && _window->LoadingProcess() == step)
                    pressOnce();
            };
        };
        _hooks = std::make_unique<QObject>();
        QObject* context = _hooks.get();
        QObject::connect(&Service<core::SceneLoader>(), &core::SceneLoader::OnSceneStartLoad, context,
                         [this, at, pressOnce](const QString& scene) {
                             _isOpening = scene != core::SceneLoader::MAIN_MENU;
                             if (at.stage == Stage::Click && _isOpening)
                                 pressOnce();
                         });
        QObject::connect(
            &Service<ui::WindowFactory>(), &ui::WindowFactory::OnWindowOpened, context,
            [this, at, context, pressOnce, onStep](ui::WindowBase* window) {
                auto* loading = qobject_cast<ui::LoadingWindow*>(window);
                if (!_isOpening || !loading)
                    return;
                if (at.stage == Stage::Bundle || at.stage == Stage::Texts) {
                    const int step = at.stage == Stage::Bundle ? TextId::LoadingModel : TextId::LoadingCourseTexts;
                    QObject::connect(loading, &ui::LoadingWindow::Changed, context, onStep(Text(step)));
                }
                // The course's own window, not one of the catalogue that it replaces, shows where the
                // course is; the scene's services exist by then.
                QObject::connect(loading, &ui::LoadingWindow::Changed, context,
                                 [this, at, context, loading, pressOnce] {
                                     if (!_window && loading->LoadingProcess() == Text(TextId::LoadingLocation))
                                         Follow(*loading, at.stage, *context, pressOnce);
                                 });
            });
        // The catalogue may still be loading its libraries under a loading window of its own.
        if (!RunUntil([this] { return !user().Visible<ui::LoadingWindow>(); }))
            throw std::logic_error("The catalogue never ended loading");
        user().Click(Tile(user(), "Four-stroke engine"));
        user().Click(at.modeButton);
        if (!RunUntil([&] { return user().Sees(Text(TextId::CancelLoadingQuestion)) || _hasShown; }, 20s))
            throw std::logic_error("The opening never ended");
    }

    /// From a course that showed, and may be leaving already.
    void BackToTheCatalogue()
    {
        const QString unsaved = Text(TextId::UnsavedChanges);
        (void)RunUntil([&] { return SceneName() == core::SceneLoader::MAIN_MENU || user().Sees(unsaved); }, 3s);
        if (SceneName() != core::SceneLoader::MAIN_MENU)
            user().Key(Qt::Key_Escape);
        if (RunUntil([&] { return user().Sees(unsaved); }, 1s))
            user().Click(Text(TextId::No));
        WaitForScene(core::SceneLoader::MAIN_MENU);
    }

    /// The course has loaded, and its loading window is going.
    bool _hasShown = false;

private:
    QObject _context;
    std::vector<std::pair<qint64, std::function<void()>>> _scheduled;
    std::unique_ptr<QObject> _hooks;
    QPointer<ui::LoadingWindow> _window;
    bool _isPressed = false;
    bool _isOpening = false;
};

TEST_F(EscapeAsACourseOpensJourney, EveryEscapeBeforeTheCourseShowsAsksAboutTheLoading)
{
    using enum Stage;
    using enum Press;
    using enum Answer;
    using enum Opening;
    // Before the mend each of these lost its Escape: the question never came, or came once the course had shown, or
    // its yes, or another way out while it was asked, led on to the slides' own question. A first opening reads the
    // engine's bundle from disk; the others find it at hand.
    const Case cases[] = {
        {"mode1", LastFrame, Tap, No, First},
        {"mode2", LastFrame, Held, Yes, First},
        {"createSlides", LastFrame, Tap, Yes, First},
        {"mode1", LastFrame, Held, No},
        {"mode2", LastFrame, Tap, No},
        {"createSlides", LastFrame, Held, No},
        {"createSlides", LastFrame, Tap, Yes},
        {"mode1", LastFrame, AfterClick, Yes},
        {"mode2", Texts, AfterClick, No},
        {"mode2", Bundle, Tap, Yes},
        {"mode2", Bundle, Held, No},
        {"createSlides", Bundle, Tap, Yes},
        {"createSlides", Bundle, Held, Yes},
        {"mode2", Texts, Tap, No},
        {"mode2", Texts, Held, Yes},
        {"createSlides", Texts, Tap, Yes},
        {"createSlides", Texts, Held, Yes},
        {"mode2", ModeStart, Tap, Yes},
        {"mode2", ModeStart, Held, No},
        {"createSlides", ModeStart, Tap, Yes},
        {"createSlides", ModeStart, Held, Yes},
        {"createSlides", LastFrame, Tap, EscapeAgain},
        {"createSlides", ModeStart, Held, CloseButton},
    };
    Start();
    const QString question = Text(TextId::CancelLoadingQuestion);
    const QString unsaved = Text(TextId::UnsavedChanges);
    for (const Case& at : cases) {
        const QString name = QString("%1 at stage %2, %3%4")
                                 .arg(at.modeButton)
                                 .arg(int(at.stage))
                                 .arg(at.press == Tap    ? "a tap"
                                      : at.press == Held ? "held"
                                                         : "a click and a tap")
                                 .arg(at.opening == First ? ", first opening" : "");
        if (at.opening == First)
            Restart();
        const int cancelled = CountLogged("Course loading canceled");
        OpenWithEscape(at);
        if (!user().Sees(question)) {
            ADD_FAILURE() << "the question must come: " << qPrintable(name);
            BackToTheCatalogue();
            continue;
        }
        Advance(0.5s);
        EXPECT_TRUE(user().Visible<ui::LoadingWindow>() && !_hasShown)
            << "the course must not show behind the question: " << qPrintable(name);

        if (at.answer != No) {
            if (at.answer == Yes)
                user().Click(Text(TextId::Yes));
            else if (at.answer == EscapeAgain)
                user().Key(Qt::Key_Escape);
            else
                user().Click("globalClose");
            (void)RunUntil([&] { return SceneName() == core::SceneLoader::MAIN_MENU || user().Sees(unsaved); }, 5s);
            Advance(1s);
            EXPECT_FALSE(_hasShown || user().Sees(unsaved) || user().Sees(question))
                << "the course must never show, nor another box: " << qPrintable(name);
            EXPECT_EQ(CountLogged("Course loading canceled"), cancelled + 1) << qPrintable(name);
            BackToTheCatalogue();
            continue;
        }
        user().Click(Text(TextId::No));
        WaitForCourse(Sample::Engine);
        EXPECT_FALSE(user().Sees(question) || user().Sees(unsaved)) << qPrintable(name);
        // An Escape after the course shows leaves it as before, past the slides' own question.
        user().Key(Qt::Key_Escape);
        if (QString(at.modeButton) == "createSlides")
            user().Click(user().Find(Text(TextId::No)));
        WaitForScene(core::SceneLoader::MAIN_MENU);
        EXPECT_EQ(CountLogged("Course loading canceled"), cancelled) << qPrintable(name);
    }
}

} // namespace
} // namespace movra::test
