/*
 * Checks how marked-up legal texts are split into lines and how their links are followed.
 */
#include "tests/guidance/support/NewsFixture.h"
#include "ui/text/Markup.h"

namespace movra::guidance {
namespace {

using LegalTest = test::NewsFixture;

TEST_F(LegalTest, TagsCarryOverIntoTheLinesOfALongText)
{
    // Tags still open are repeated at the start of the next line, in the order they were opened.
    // The stray closing tag of an italic that was never opened is dropped.
    EXPECT_EQ(ui::Markup::SplitLines("<b>a<color=#FF0000>\nb</b><br>c</color></i>\nd"),
              (QStringList{"<b>a<color=#FF0000>", "<b><color=#FF0000>b</b>", "<color=#FF0000>c</color>", "d"}));
    EXPECT_THAT(ui::Markup::SplitLines(""), testing::IsEmpty());
}

TEST_F(LegalTest, AnUnknownLinkOpensNothing)
{
    QQuickItem* label = ShowTemplate("guidance/legal/LegalLinks.qml");
    label->setProperty("markup", "<link=privacy_policy>Privacy</link> and <link=\"imprint\">imprint</link>");
    test::ClickLink(user, label, 1);
    EXPECT_EQ(test::CountLogged("Unknown linkID = imprint"), 1);
    EXPECT_THAT(Windows().ActiveWindows(), testing::IsEmpty());
}

} // namespace
} // namespace movra::guidance
