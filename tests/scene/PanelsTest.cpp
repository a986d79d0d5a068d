/*
 * Exercises toolbars, the description panel, the bottom panel and smaller scene items inside short
 * QML scenes assembled from strings. The fixture wraps the given items in a root item, writes them
 * to a temporary file and shows it; tests then find objects by name, call their C++ side or click
 * them, and check what the user sees. A shared mode starter delivers description changes and mode
 * loads to the items. Fades and slides take time, so tests advance the clock before reading
 * positions or opacity.
 */
#include "core/texts/TextFieldData.h"
#include "scene/description/DescriptionFontSizeController.h"
#include "scene/modes/ModeStarter.h"
#include "scene/panels/BottomPanelStateController.h"
#include "scene/panels/RelatedCoursesInModes.h"
#include "scene/toolbars/PresentationPlayPreparer.h"
#include "scene/toolbars/RegimesObjects.h"
#include "tests/speech/support/FakeVoiceover.h"
#include "tests/ui/support/InterfaceFixture.h"

#include <QSignalSpy>

namespace movra::scene {
namespace {

using namespace test;

class PanelsTest : public InterfaceFixture
{
protected:
    // The starter is bound before any test shows a scene, so items can obtain it from the context
    // while they are being created.
    PanelsTest() { context.BindInstance(starter); }

    QQuickItem* ShowScene(const QString& items)
    {
        // Each call overwrites the same file, so a test that needs another scene simply calls this
        // again.
        WriteFile(TempPath("Scene.qml"),
                  ("import QtQuick\nimport Movra.Scene\nimport Movra.Ui\nItem { anchors.fill: parent\n" + items + "\n}")
                      .toUtf8());
        return ShowTemplate(TempPath("Scene.qml"));
    }

    /// Toolbars of that type with a linked pair of toggles for each feature, and a player that fades.
    template <class Type> Type& ShowToolbars(const QString& type, const QStringList& features, const QString& more = {})
    {
        // For "draw" the loop adds a feature with id and name "draw", a row with its left and
        // right toggle, and the setting "draw: draw". A feature name must therefore also be a
        // property name of the toolbar type. `more` may refer to `bars`, because QML ids are
        // visible throughout the component whatever their order.
        QString items = "Item { id: fading; objectName: 'player'; SmoothShow {} }\n" + more + '\n';
        QString settings;
        for (const QString& feature : features) {
            items += QString("Feature { id: %1; name: '%1' }\nRow { children: [%1.left, %1.right] }\n").arg(feature);
            settings += QString("; %1: %1").arg(feature);
        }
        ShowScene(items + type + " { id: bars; objectName: 'bars'; player: fading" + settings + " }");
        return Get<Type>("bars");
    }

    ui::Toggle& Toggle(const QString& name) { return Get<ui::Toggle>(name); }

    // Declared before `starter`, which is constructed from it and so must also be destroyed first.
    FakeVoiceover voice;
    ModeStarter starter{voice};
};

TEST_F(PanelsTest, HiddenTogglesComeBackAsTheyWereRemembered)
{
    using enum ObjectsToggleType;
    auto& bars = ShowToolbars<RegimesObjects>("RegimesObjects",
                                              {"draw", "description", "objects", "assembly", "interaction", "test"});
    for (const auto type : {Draw, Objects, Test})
        bars.ActivateToggle(type, false);

    // The three toggles are hidden in different ways to compare what returns: Draw comes back on,
    // Test was hidden with a false last argument and comes back off, and Objects, hidden a second
    // time, comes back off too.
    bars.HideToggle(Draw, true, true);
    bars.HideToggle(Test, true, false);
    bars.HideToggle(Objects, true, true);
    bars.HideToggle(Objects, false, true);
    bars.ActivateToggle(Interaction, true);
    bars.HidePlayer();
    Advance(0.6s);
    EXPECT_FALSE(Toggle("drawLeft").IsOn() || Toggle("drawRight").isVisible());
    // A hidden player is only faded out: it stays visible to Qt, with opacity 0 and disabled, so
    // `isVisible` alone does not tell whether it is shown.
    EXPECT_TRUE(Get("player").isVisible());
    EXPECT_FALSE(Get("player").isEnabled() || Get("player").opacity() > 0);

    bars.ShowAll();
    EXPECT_TRUE(Toggle("drawLeft").IsOn() && Toggle("drawRight").IsOn() && Toggle("drawLeft").isVisible());
    EXPECT_FALSE(Toggle("testLeft").IsOn() || Toggle("objectsLeft").IsOn() || Toggle("interactionLeft").IsOn());
    EXPECT_TRUE(Get("player").isEnabled());
    EXPECT_THROW(bars.ShowToggle(ObjectsToggleType(6)), Error);
}

TEST_F(PanelsTest, PlayingAPresentationAndEditingAgainRestoresTheToolbars)
{
    auto& bars = ShowToolbars<RegimesPresentation>(
        "RegimesPresentation", {"draw", "question", "objects", "assembly", "interaction", "test", "slides"},
        "PresentationPlayPreparer { objectName: 'preparer'; regimes: bars }");
    auto& preparer = Get<PresentationPlayPreparer>("preparer");
    // Setting one side is enough, because the pairs are linked: interaction is switched on at the
    // right and read at the left below.
    for (const char* name : {"interactionRight", "testLeft", "assemblyLeft"})
        Toggle(name).SetIsOn(true);

    preparer.OnEditorEnabled(false);
    EXPECT_FALSE(Toggle("interactionLeft").IsOn() || Toggle("assemblyLeft").isVisible());
    // Changes made while playing must not leak into the restored state: Draw is switched on here,
    // yet is off and hidden after editing resumes.
    Toggle("drawLeft").SetIsOn(true);
    bars.EnableToggle(PresentationToggleType::Question, false);
    preparer.OnEditorEnabled(true);

    EXPECT_TRUE(Toggle("interactionLeft").IsOn() && Toggle("assemblyLeft").IsOn());
    EXPECT_FALSE(Toggle("testLeft").IsOn() || Toggle("drawLeft").IsOn());
    EXPECT_FALSE(Toggle("drawLeft").isVisible() || Toggle("questionLeft").isVisible() || Get("player").isEnabled());
}

TEST_F(PanelsTest, TheDescriptionFollowsItsTogglesAndIgnoresAMissingText)
{
    ShowScene(R"(Feature { id: text; name: "text"; sided: true; startsOn: true }
                 Row { children: [text.left, text.right] }
                 DescriptionPanel { feature: text; area: Qt.rect(100, 100, parent.width - 200, 800) })");
    const QQuickItem& panel = Get("descriptionPanel");
    starter.SetCourseDescription("Shown", "First");
    // The default-constructed QString is null and marks a missing text. The whole call is ignored,
    // title included, so "First" is still shown.
    starter.SetCourseDescription({}, "Second");
    EXPECT_TRUE(user.Sees("First"));
    starter.SetCourseDescription("", "Third");
    EXPECT_FALSE(user.VisibleText().contains("Shown"));
    EXPECT_NEAR(panel.x(), 100, 1e-6);

    Toggle("textRight").SetIsOn(true);
    Advance(0.3s);
    // This feature is `sided`, so its toggles exclude each other instead of mirroring: switching
    // on the right one switches off the left one and moves the panel across.
    EXPECT_FALSE(Toggle("textLeft").IsOn());
    // The area starts at 100 and is 200 narrower than its parent, so in a 1920 px wide scene its
    // right edge lies at 100 + 1720 = 1820.
    EXPECT_NEAR(panel.x() + panel.width(), 1820, 1e-6);
    EXPECT_EQ(panel.opacity(), 1);

    auto* size = panel.findChild<DescriptionFontSizeController*>();
    // The spy must exist before the size is set, as that is the first of the three changes. The
    // two clicks add one each, although the size stops at 72, so a click at the limit still
    // signals.
    const QSignalSpy changes(size, &DescriptionFontSizeController::OnFontChanged);
    size->SetFontSize(71);
    user.Click("largerText");
    user.Click("largerText");
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(Get("descriptionText").property("font").value<QFont>().pixelSize(), 72);

    Toggle("textRight").SetIsOn(false);
    Advance(0.3s);
    EXPECT_FALSE(panel.isEnabled() || panel.opacity() > 0);
}

TEST_F(PanelsTest, TheBottomPanelStartsEmpty)
{
    ShowScene(
        R"(Item { id: hidden } Item { id: animation; objectName: "animation" } Item { id: quiz; objectName: "quiz" }
                 BottomPanelStateController { objectName: "bottom"; subPanels: [hidden, animation, quiz] })");
    auto& bottom = Get<BottomPanelStateController>("bottom");
    EXPECT_FALSE(user.Sees("animation"));
    bottom.SwitchPanelState(BottomPanelState::Quiz);
    EXPECT_TRUE(user.Sees("quiz"));
    // Resetting does not return to the empty start: it brings up the animation panel.
    bottom.ResetPanelsState();
    EXPECT_TRUE(user.Sees("animation") && !user.Sees("quiz"));
}

TEST_F(PanelsTest, RelatedCoursesAreOfferedOnlyWhenThereAreAny)
{
    struct View : QObject, IRelatedCoursesView
    {
        Task<> Init(core::CoursePtr) override { co_return; }
        bool IsListEmpty() const override { return isEmpty; }
        bool isEmpty = true;
    } view;
    ShowScene("Item { id: toggle; objectName: 'toggle' } RelatedCoursesInModes { objectName: 'related'; toggleObject: "
              "toggle }");
    Get<QObject>("related").setProperty("relatedCoursesView", QVariant::fromValue<QObject*>(&view));

    for (const bool isEmpty : {true, false}) {
        // The flag is set before the signal, since the toggle is updated from the list's state
        // when a mode has loaded.
        view.isEmpty = isEmpty;
        emit starter.ModeLoaded(std::make_shared<content::LoadedCoursesState>());
        EXPECT_NE(user.Sees("toggle"), isEmpty);
    }
}

TEST_F(PanelsTest, SomeItemsAreLeftOutInArabic)
{
    for (const QString language : {"ar", "en"}) {
        // The language is a static, so it is set before the scene is created and outlives the
        // test; the loop order leaves it at "en".
        core::TextFieldData::CurrentLanguageCode = language;
        ShowScene("Item { objectName: 'item'; DisableIfArabic {} }");
        EXPECT_EQ(user.Sees("item"), language != "ar");
    }
}

} // namespace
} // namespace movra::scene
