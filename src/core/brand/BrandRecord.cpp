/*
 * Reads a brand's JSON records from the assets, and turns x and y pairs in them into a width and a
 * height.
 */
#include "core/brand/BrandRecord.h"

#include "platform/runtime/Assets.h"
#include "platform/system/Files.h"

namespace movra::core {

Json LoadBrandRecord(const QString& name)
{
    const QString path = AssetPath("brand/" + name + ".json");
    return ParseJson(ReadFile(path), path);
}

QSizeF SizeField(const Json& object, std::string_view key)
{
    // An empty object stands in for a missing pair, so both lookups below still have an object to
    // search.
    const Json pair = Field(object, key, Json::object());
    return {Field<double>(pair, "x"), Field<double>(pair, "y")};
}

} // namespace movra::core
