/*
 * Tests the helpers beneath the interface: random choice, rectangles, walks through the item tree,
 * markup and picture files. Most checks call a function directly and compare its result with a
 * value worked out by hand; the tree and hit tests need a page from the fixture. The markup tests
 * let a QTextDocument read the produced HTML, so they check what a reader would see.
 */
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/files/ExternalFileOpener.h"
#include "ui/images/Picture.h"
#include "ui/images/TextureUtils.h"
#include "ui/text/Markup.h"
#include "ui/util/Extensions.h"
#include "ui/util/UIRaycast.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gmock/gmock.h>
#include <numeric>

namespace movra::test {
namespace {

using namespace ui;
using testing::ElementsAre;

TEST(RandomTest, ShufflesKeepTheElementsAndDifferWithinOneTick)
{
    std::vector<int> numbers(30);
    std::iota(numbers.begin(), numbers.end(), 0);
    // Two calls in quick succession must differ, which a generator seeded anew from a coarse clock
    // would fail. With 30 elements an equal order by chance is practically impossible.
    EXPECT_NE(Extensions::Shuffle(numbers), Extensions::Shuffle(numbers));
    // Asking for 99 of 30 elements gives each of them once, with no repeats to fill up the number.
    EXPECT_THAT(Extensions::GetRandom(numbers, 99), testing::UnorderedElementsAreArray(numbers));
    EXPECT_EQ(Extensions::GetRandom(numbers, 3).size(), 3);
    EXPECT_EQ(Extensions::GetRandom(QStringList{"a"}), "a");
    EXPECT_THROW(Extensions::GetRandom(QStringList()), Error);
}

TEST(ExtensionsTest, RectanglesAndTexts)
{
    const QRectF target(0, 0, 100, 50);
    EXPECT_EQ(Extensions::GetSidesProtrude(target, target), SidesProtrude{});
    // The moved rectangle spans x 1 to 101 and y -2 to 48. With the margins, left is 4 - 1 = 3,
    // right 101 - 100 = 1 and top 5 + 2 = 7. The bottom ends 2 short of the target, which counts
    // as 0.
    EXPECT_EQ(Extensions::GetSidesProtrude(target.translated(1, -2), target, {.Left = 4, .Top = 5}),
              (SidesProtrude{3, 1, 7, 0}));
    EXPECT_EQ(Extensions::GetInteraction(target, {90, 40, 50, 50}), QRectF(90, 40, 10, 10));
    // Rectangles that just touch give an overlap of no width but with a position; one unit further
    // apart gives an empty rectangle at the origin.
    EXPECT_EQ(Extensions::GetInteraction(target, {100, 0, 5, 5}), QRectF(100, 0, 0, 5));
    EXPECT_EQ(Extensions::GetInteraction(target, {101, 0, 5, 5}), QRectF());
    EXPECT_EQ(Extensions::Remove("a:b?c", u":?"), "abc");
    EXPECT_EQ(Extensions::Replace("a:b?c", u":?", '_'), "a_b_c");
}

using ItemToolsTest = InterfaceFixture;

TEST_F(ItemToolsTest, WalksHitsAndRebuildsItems)
{
    QQuickItem* const page = Show(
        R"(Panel { objectName: "A"; width: 90; height: 90; scale: 2; Item { objectName: "A1"; Item { objectName: "A2" } } }
                                     Row { objectName: "B"; Panel { objectName: "B1"; width: 90; height: 90 } })");
    QStringList names;
    for (const auto* item : Extensions::GetAllChildren(*page))
        names << item->objectName();
    // Direct children come first, then the same walk inside each of them. That puts A2 before B1,
    // unlike a walk level by level.
    EXPECT_THAT(names, ElementsAre("A", "B", "A1", "A2", "B1"));
    EXPECT_EQ(Extensions::GetScaledRect(Get("A"), stage.CanvasScale()), Extensions::GetGlobalRect(Get("A")));
    // Scaling by 2 about the centre stretches A from 0..90 to -45..135, so it sticks out of the
    // page at the left and top.
    EXPECT_TRUE(Extensions::IsOutsideOfTarget(Get("A"), *page));

    user.MoveTo({10, 10});
    // Hits are listed from the top down. B is declared after A, so its panel lies above. The row
    // itself is not listed until parents are asked for.
    EXPECT_THAT(UIRaycast::GetObjectsUnderMouse(), ElementsAre(&Get("B1"), &Get("A")));
    EXPECT_THAT(UIRaycast::GetObjectsAndParentsUnderMouse(true), testing::IsSupersetOf({&Get("B"), page}));
    // A is under the pointer but covered by B1, so with this flag it does not count.
    EXPECT_FALSE(UIRaycast::IsObjectOrParentUnderMouse(&Get("A"), true));

    Extensions::FoceUpdateWithHiding(Get("B"), *page, *page, 0.2);
    // The page is hidden at once and comes back after the 0.2 s passed above.
    EXPECT_EQ(page->opacity(), 0);
    Advance(0.3s);
    EXPECT_EQ(page->opacity(), 1);
}

TEST(MarkupTest, OnlyAllowedTagsAreMarkup)
{
    // Tags that are not allowed stay as text, and so does a colour given by name. Closing tags
    // without a partner vanish, and double spaces survive. HTML and plain text must agree in each
    // case.
    const std::pair<QString, QString> cases[] = {{"<b>a</b><BR/>b\r\nc", "a\nb\nc"},
                                                 {"a < b & <img src=x> <a href=y>", "a < b & <img src=x> <a href=y>"},
                                                 {"<color=red>a</b></color>  b", "<color=red>a  b"},
                                                 {"a<br><br>b", "a\n\nb"},
                                                 {Markup::Escape("<b>a<br>"), "<b>a<br>"}};
    for (const auto& [markup, shown] : cases) {
        QTextDocument document;
        document.setHtml(Markup::ToHtml(markup));
        EXPECT_EQ(document.toPlainText(), shown);
        EXPECT_EQ(Markup::ToPlainText(markup), shown);
    }
}

TEST(MarkupTest, TagsNeedNotNestOrClose)
{
    QTextDocument document;
    // With size 24 and width 1000, the indent is 2% of 1000 = 20 and the size 24 - 4 = 20. Two
    // bold tags are open, so "b" is still bold after the first closing tag and "c" is not. The
    // colour runs on across that tag, and 80 in hex is alpha 128.
    document.setHtml(
        Markup::ToHtml("<line-indent=2%><b><b>a</b><color=#FF000080>b</b></b>c</color><size=-4><sub>d", 24, 1000));
    const auto format = [&](int index) {
        QTextCursor cursor(&document);
        // A cursor reports the format of the character before it, hence the step of one.
        cursor.setPosition(index + 1);
        return cursor.charFormat();
    };
    EXPECT_EQ(QTextCursor(&document).blockFormat().textIndent(), 20);
    EXPECT_EQ(format(1).fontWeight(), QFont::Bold);
    EXPECT_EQ(format(2).fontWeight(), QFont::Normal);
    EXPECT_EQ(format(2).foreground().color(), QColor(255, 0, 0, 128));
    EXPECT_EQ(format(3).font().pixelSize(), 20);
    EXPECT_EQ(format(3).verticalAlignment(), QTextCharFormat::AlignSubScript);
}

TEST(PictureTest, FilesWithOddNamesAreLoadedAndOpenedAndAWidePictureIsCropped)
{
    // In a URL "#", "?" and "%20" have their own meaning, so the path must be escaped to reach
    // this file.
    const QString path = TempPath("a#b?c%20.jpg");
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    // PNG data under a .jpg name: the loader must go by the content, not the ending.
    ASSERT_TRUE(wide.save(path, "PNG"));
    CroppedRawImage frame;
    frame.setSize({50, 50});
    frame.SetImage(Await(AsyncTextureLoader::GetTexture(path)));
    // A square frame takes the largest square from the middle: 100 wide, starting at (400 - 100) /
    // 2 = 150.
    EXPECT_EQ(frame.SourceRect(), QRectF(150, 0, 100, 100));

    FakeSystem system;
    ExternalFileOpener(system.device, system.urlOpener).OpenFile(path);
    // The same path is opened again as on iOS, where the opener gets it without the "file" scheme.
    system.device.kind = PlatformKind::IOS;
    ExternalFileOpener(system.device, system.urlOpener).OpenFile(path);
    EXPECT_EQ(system.urlOpener.opened[0].toLocalFile(), path);
    EXPECT_TRUE(system.urlOpener.opened[1].scheme().isEmpty() && system.urlOpener.opened[1].path() == path);

    // The file is overwritten under the same path, so an earlier successful load must not hide the
    // failure.
    WriteFile(path, "no picture");
    EXPECT_THROW(Await(AsyncTextureLoader::GetTexture(path)), TextureRequestError);
    EXPECT_EQ(CountLogged("Texture is not loaded! Path = file:///"), 1);
}

} // namespace
} // namespace movra::test
