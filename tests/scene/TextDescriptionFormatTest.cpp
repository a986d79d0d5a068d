/*
 * Feeds short definitions to TextMeshFormatter and compares the complete markup as a string. One
 * table lists texts that come out changed, the other texts that only gain the line-indent prefix.
 * Both loops add that prefix themselves, so the tables hold just what follows it.
 */
#include "scene/description/TextDescriptionFormat.h"

#include <gtest/gtest.h>

namespace movra::scene {
namespace {

using TextDescriptionFormat::TextMeshFormatter;

TEST(TextDescriptionFormat, SetsTheLeadingTermInBold)
{
    // An en dash comes out as a minus sign, while a hyphen and an em dash stay as typed. In the
    // last row both "\n" and "\r\n" become a single <br>, and the hyphen there sets nothing in
    // bold.
    const std::pair<const char*, std::string> cases[] = {
        {"Heart — the organ that pumps blood.", "<b>Heart</b> — the organ that pumps blood."},
        {"Aorta – the main artery of the body.", "<b>Aorta</b> − the main artery of the body."},
        {"Поршень - деталь, которая сжимает газ.", "<b>Поршень</b> - деталь, которая сжимает газ."},
        {"Valve (mitral) — controls flow of blood.", "<b>Valve </b>(mitral)</b><b></b> — controls flow of blood."},
        {"Left atrium (LA) – receives blood from lungs.",
         "<b>Left atrium </b>(LA)</b><b></b> − receives blood from lungs."},
        {"Heart — the organ that pumps blood (cardiac muscle).",
         "<b><b>Heart</b></b> — the organ that pumps blood (cardiac muscle)."},
        {"Alpha beta gamma delta epsilon — zeta.", "<b>Alpha beta gamma delta epsilon</b> — zeta."},
        {"Pump - moves water. Second line\nnext\r\nlast", "Pump - moves water. Second line<br>next<br>last"},
    };
    for (const auto& [text, markup] : cases)
        EXPECT_EQ(TextMeshFormatter(text).toStdString(), "<line-indent=2%>" + markup);
}

TEST(TextDescriptionFormat, LeavesOtherTextsAsTheyAre)
{
    for (const std::string text : {"Short — text.", "The heart muscle of the body — pumps.",
                                   "Heart — the organ that has no full stop", "Call f() with (x).", "a ((b) c) ()."})
        EXPECT_EQ(TextMeshFormatter(QString::fromStdString(text)).toStdString(), "<line-indent=2%>" + text);
    // An empty text stays empty and does not even get the indent.
    EXPECT_TRUE(TextMeshFormatter({}).isEmpty());
}

} // namespace
} // namespace movra::scene
