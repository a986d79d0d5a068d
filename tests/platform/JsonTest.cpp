/*
 * Checks the JSON layer both ways: the exact text it writes, the leniency of Field when reading,
 * and the refusal of bad texts with the name of their source.
 */
#include "platform/json/Json.h"
#include "tests/platform/support/TestEnvironment.h"

#include <gmock/gmock.h>

namespace movra::test {
namespace {

TEST(Json, WritesCompactlyInOrderWithShortestFractions)
{
    // Keys keep the order given here, with z first. 0.1F widened to double is 0.10000000149..., so
    // JsonFloat is what keeps the text at 0.1.
    const Json value = {{"z", 30.0},
                        {"a", JsonFloat(0.1F)},
                        {"n", 60},
                        {"t", QString("қ\"")},
                        {"l", QStringList{"x"}},
                        {"o", std::optional<int>()},
                        {"s", JsonFloat(1e-8F)}};
    EXPECT_EQ(WriteJson(value), R"({"z":30.0,"a":0.1,"n":60,"t":"қ\"","l":["x"],"o":null,"s":1e-08})");
    EXPECT_EQ(ParseJson(WriteJson(value, true)), value);
}

TEST(Json, ReadsKeysInAnyCaseAndNumbersAndTextsForEachOther)
{
    // The leading bytes are a UTF-8 byte order mark, which must be skipped.
    const Json value = ParseJson("\xEF\xBB\xBF"
                                 R"({"ID":12,"Count":"7","modes":[1,"2"],"none":null,"big":1e12})");
    EXPECT_EQ(Field<QString>(value, "id"), "12");
    EXPECT_EQ(Field<int>(value, "count"), 7);
    EXPECT_EQ(Field<QStringList>(value, "modes"), (QStringList{"1", "2"}));
    EXPECT_EQ(Field<int>(value, "none", 5), 5);
    // 1e12 is a whole number but does not fit an int.
    EXPECT_THROW(Field<int>(value, "big"), JsonError);
    EXPECT_THROW(Field<int>(value, "modes"), JsonError);
}

TEST(Json, BadTextsAreRefusedByName)
{
    // The last text is balanced and valid, but nested too deeply; 1e999 overflows a double.
    for (const QByteArray& text : {QByteArray(), QByteArray("<html>"), QByteArray("{\"a\":[1,"), QByteArray("{} x"),
                                   QByteArray("1e999"), QByteArray(100000, '[') + QByteArray(100000, ']')}) {
        EXPECT_THAT([&] { ParseJson(text, "list.json"); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr("list.json")));
    }
}

} // namespace
} // namespace movra::test
