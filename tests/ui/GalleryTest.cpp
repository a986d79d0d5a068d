/*
 * Renders QML templates and short snippets through the interface fixture, drives them with
 * simulated input and checks captions, positions and pixels. A test first builds its page or
 * window, then clicks or hovers, and calls Advance so that time passes before a picture is taken.
 * InstallTexts switches the language of a page that is already standing, so the same items can be
 * compared left to right and then right to left.
 */
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Scrollbar.h"
#include "ui/inputs/InputFieldError.h"
#include "ui/inputs/InputFieldHistory.h"
#include "ui/lists/ListView.h"
#include "ui/loading/LoadingWindow.h"
#include "ui/message/CustomWindow.h"
#include "ui/text/HyperText.h"

namespace movra::test {
namespace {

using namespace ui;
using GalleryRendering = InterfaceFixture;

TEST_F(GalleryRendering, EveryControlIsDrawnInBothDirections)
{
    ShowTemplate(SourcePath("tests/ui/Gallery.qml"));
    // Tab gives the keyboard focus that the HasVisualFocus check below expects on "main". The
    // pointer rests on another control, so one picture shows focus and hover together.
    user.Key(Qt::Key_Tab);
    user.MoveTo(user.CentreOf(&Get("iconButton")));
    Advance(1s);
    user.Screenshot("kit-left-to-right");
    EXPECT_TRUE(user.Sees("Close"));
    EXPECT_TRUE(Get<Button>("main").HasVisualFocus());
    // This comparison is repeated with the opposite sign after the switch to Arabic. The two
    // together prove that the layout is mirrored.
    EXPECT_LT(user.CentreOf(&Get("main")).x(), user.CentreOf(&Get("standard")).x());

    InstallTexts("ar");
    GetComponent<InputFieldError>(Get("field"))->ShowError("هذا الاسم مستخدم");
    user.Click("dropdown");
    Advance(1s);
    user.Screenshot("kit-right-to-left");
    EXPECT_GT(user.CentreOf(&Get("main")).x(), user.CentreOf(&Get("standard")).x());
}

TEST_F(GalleryRendering, TheSmallComponentsWorkWhereATemplateDeclaresThem)
{
    ShowTemplate(SourcePath("tests/ui/Components.qml"));
    // Two braced parts need two actions. With unequal numbers the text would stay unconverted.
    Get<HyperText>("links").ConvertToHyperText("Read the {guide} or the {notes}.", {[] {}, [] {}});
    GetComponent<InputFieldHistory>(Get("history"))->Init({"anna@example.org", "bob@example.org"});
    Get<ListView>("list").InitList({{1, "Piston"}, {2, "Valve", true}});
    for (const char* control : {"effects", "nextSize", "nextSize", "previousSize", "menuOpener"})
        user.Click(control);
    // The scrollbar is reached through a property of the item, so the template must expose it
    // under this name and with this type, or the cast gives null.
    Get("scrolled").property("scrollbar").value<Scrollbar*>()->SetValue(0.5);
    user.MoveTo(user.CentreOf(&Get("hoverMe")));
    Advance(1s);
    user.Screenshot("kit-components-left-to-right");
    for (const char* shown : {"Faded in", "Shown on hover", "Closes on a click away", "Top"})
        EXPECT_TRUE(user.Sees(shown)) << shown;
    EXPECT_EQ(Get<Dropdown>("sizes").Caption(), "Medium");
    EXPECT_EQ(Get("arrow").rotation(), 90);

    InstallTexts("ar");
    user.Click("mode");
    Advance(1s);
    user.Screenshot("kit-components-right-to-left");
    EXPECT_FALSE(user.Sees("modes"));
    EXPECT_GT(user.CentreOf(&Get("left")).x(), user.CentreOf(&Get("right")).x());
}

TEST_F(GalleryRendering, RichTextStartsOnTheSideOfItsScriptInEveryLanguage)
{
    for (const char* language : {"en", "ar"}) {
        InstallTexts(language);
        // The pointer owns the page and deletes it at the end of the pass, so the next language
        // starts without the old labels.
        const std::unique_ptr<QQuickItem> page(Show(R"(RichLabel { width: 1920; markup: "Water and ice" }
                                                       RichLabel { y: 100; width: 1920; markup: "الماء والجليد" })"));
        const QImage picture = stage.Grab();
        // The patch at (600, 400) lies below both labels and serves as plain background. The
        // picture is the canvas at two thirds: 1920 becomes 1280, so a patch at x 1220 ends at the
        // right edge, and the label at y 100 starts near y 66.
        const auto isBlank = [&](int x, int y) { return picture.copy(x, y, 60, 30) == picture.copy(600, 400, 60, 30); };
        EXPECT_TRUE(!isBlank(0, 0) && isBlank(1220, 0)) << language;
        EXPECT_TRUE(isBlank(0, 66) && !isBlank(1220, 66)) << language;
    }
}

TEST_F(GalleryRendering, AMessageBoxLiesAboveTheLoadingWindow)
{
    auto* loading = CreateLoadingWindow(Windows());
    loading->ChangeLoadingProcess("Loading the model");
    loading->SetPercentageEnabled(true);
    loading->ChangeLoadingPercentage(42);
    loading->EnableCancelButton([this] {
        CreateCustomWindow(Windows(), {.Title = "Stop loading?",
                                       .Text = "The course will not open, and you will return to the main menu.",
                                       .Buttons = {{.Label = "Stop", .DestructiveButton = true},
                                                   {.Label = "Go on", .MainButton = true}}});
    });
    Advance(1s);
    const QImage before = user.Screenshot("loading-window");
    EXPECT_TRUE(user.Sees("42%"));

    user.Click("Cancel");
    Advance(1s);
    const QImage after = user.Screenshot("message-box");
    // The corner pixel must become darker by more than 50 steps, for example from 200 to below
    // 150. That shows that the box's shade covers the loading window as well.
    EXPECT_LT(after.pixelColor(5, 5).lightness(), before.pixelColor(5, 5).lightness() - 50);

    user.Click("Go on");
    Advance(1s);
    // Answering the box closes the box alone; the loading window must survive as the single active
    // window.
    EXPECT_EQ(Windows().ActiveWindows(), std::vector<IWindow*>{loading});
}

} // namespace
} // namespace movra::test
