#include "core/localization/ILocalizationSettings.h"
#include "core/scenes/SceneLoader.h"
#include "platform/input/InterfaceHitTest.h"
#include "scene/loading/CourseLoadingStarter.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/controls/Selectable.h"
#include "ui/files/FileBrowserWindow.h"
#include "ui/windows/WindowFactory.h"

#include <QDir>
#include <QQuickWindow>

namespace movra::test {
namespace {

int Setting(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// Somebody who tries anything, while the services come and go. MOVRA_RANDOM_SEED and MOVRA_RANDOM_ACTIONS choose a
/// longer round than the one that runs with the other tests.
class RandomUserJourney : public OnlineJourney
{
protected:
    void Act()
    {
        const int kind = Below(100);
        if (kind < 58)
            ClickAControl(stage().Canvas());
        else if (kind < 64)
            user().Click(AnyPoint());
        else if (kind < 66)
            user().DoubleClick(AnyPoint());
        else if (kind < 74)
            user().Drag(AnyPoint(), AnyPoint(), OneOf({Qt::LeftButton, Qt::LeftButton, Qt::RightButton}), 3);
        else if (kind < 77)
            user().Scroll(AnyPoint(), Below(7) - 3);
        else if (kind < 83)
            user().Key(OneOf({Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Delete, Qt::Key_Right,
                              Qt::Key_PageDown, Qt::Key_F5, Qt::Key_W}));
        else if (kind < 86)
            user().Type(OneOf({"a", "ada@example.org", "<b>../", "مرحبا"}));
        else if (kind < 99)
            Wait(OneOf({0.1, 0.5, 2.0, 6.0}));
        else
            ChangeTheWorld();
    }

    /// The file browser goes above the test's home as readily as anywhere, and a results folder, a presentation or a
    /// picture chosen there would outlive the test, or land in somebody else's files; so a browser that has left the
    /// home is closed, as if the user had changed their mind.
    void StayAtHome()
    {
        const QString home = QDir(TempPath()).absolutePath() + '/';
        // A copy, since a window that closes leaves the list.
        const std::vector<ui::IWindow*> windows = Service<ui::WindowFactory>().ActiveWindows();
        for (ui::IWindow* window : windows) {
            auto* browser = dynamic_cast<ui::FileBrowserWindow*>(window);
            if (browser && !browser->IsClosing() && !(browser->Folder() + '/').startsWith(home))
                browser->Close();
        }
    }

    /// Closes what is open and leaves the scene, as a person who has lost the way would.
    bool FindsTheWayBack()
    {
        server.ClearFaults();
        for (int attempt = 0; attempt < 200; ++attempt) {
            Wait(0.5);
            const auto& windows = Service<ui::WindowFactory>().ActiveWindows();
            if (windows.empty() && SceneName() == core::SceneLoader::MAIN_MENU)
                return true;
            // What covers the last window, such as the console, is closed with its own controls.
            if (windows.empty() || attempt % 8 == 7)
                user().Key(Qt::Key_Escape);
            else if (!ClickAControl(windows.back()))
                ClickAControl(stage().Canvas());
            StayAtHome();
        }
        user().Screenshot("random-lost");
        return false;
    }

private:
    int Below(int limit) { return int(_random() % unsigned(limit)); }
    template <class T> T OneOf(std::initializer_list<T> options) { return options.begin()[Below(int(options.size()))]; }
    QPoint AnyPoint() { return {Below(stage().Window().width()), Below(stage().Window().height())}; }

    /// Some of it in real time, so that the network gets its turn.
    static void Wait(double seconds)
    {
        std::ignore = RunUntil([] { return false; }, 0.05);
        Advance(seconds);
    }

    void CollectControls(QQuickItem* item, std::vector<QPoint>& points)
    {
        if (!item->isVisible())
            return;
        item->ensurePolished();
        if (const auto* control = qobject_cast<ui::Selectable*>(item); control && control->IsUsable()) {
            const QPointF middle = control->boundingRect().center();
            // What lies beyond the edge of the window, in a list that runs on or a panel moved out, cannot be clicked.
            const QPoint point = control->mapToScene(middle).toPoint();
            if (InterfaceHitTest::ItemsAt(stage().ToScreen(control, middle)).value(0) == control
                && QRect(QPoint(), stage().Window().size()).contains(point))
                points.push_back(point);
        }
        for (QQuickItem* child : item->childItems())
            CollectControls(child, points);
    }

    /// False when none is there to click.
    bool ClickAControl(QQuickItem* within)
    {
        std::vector<QPoint> points;
        CollectControls(within, points);
        // The global bar is on every screen, and would get more than its share.
        const auto isInGlobalBar = [this](QPoint point) { return point.y() < stage().Window().height() / 10; };
        if (Below(4) != 0 && !std::ranges::all_of(points, isInGlobalBar))
            std::erase_if(points, isInGlobalBar);
        if (!points.empty())
            user().Click(points[Below(int(points.size()))]);
        Advance(0.15);
        return !points.empty();
    }

    void ChangeTheWorld()
    {
        const int kind = Below(10);
        if (kind < 2) {
            server.Fault(OneOf({"", ".bundle", "Client", "Books"}), OneOf({"stall", "status", "html", "cut", "drop"}),
                         500, 5);
        } else if (kind < 4) {
            server.ClearFaults();
        } else if (SceneName() == core::SceneLoader::BOOTSTRAP_SCENE_NAME) {
            Wait(5);
        } else if (kind < 5) {
            Service<core::ILocalizationSettings>().TryChangeLocale(OneOf({"en", "ru", "kk", "ar"}));
            Service<core::SceneLoader>().ReloadScenes();
        } else if (kind < 6) {
            reachability.isReachable = !reachability.isReachable;
        } else {
            Service<scene::CourseLoadingStarter>().OpenCourse(OneOf({Sample::Engine, Sample::Motor, Sample::Water}),
                                                              OneOf({"1", "2", "3"}));
        }
    }

    std::mt19937 _random{unsigned(Setting("MOVRA_RANDOM_SEED", 1))};
};

TEST_F(RandomUserJourney, NothingCrashesAndEveryScreenCanBeLeft)
{
    // Developer mode, which a double click in a corner switches, has keys and buttons that fail on purpose.
    AllowWarning(QRegularExpression("^(S|D|Unhandled error: (X|XDXD|The target of LogTester2 has not been assigned"
                                    "|An empty list has no element equal to 12|vector::_M_range_check: .*))$"));
    InstallSamples();
    Start();
    for (int action = 1, count = Setting("MOVRA_RANDOM_ACTIONS", 200); action <= count; ++action) {
        Act();
        StayAtHome();
        if (action % 500 == 0 || action == count)
            ASSERT_TRUE(FindsTheWayBack()) << "after " << action << " actions: " << user().VisibleText().toStdString();
    }
}

} // namespace
} // namespace movra::test
