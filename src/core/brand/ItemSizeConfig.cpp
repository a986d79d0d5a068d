/*
 * Loads the brand's list of named sizes on first use and looks them up by exact name; callers that
 * can't be sure of a name ask IsSizeExists before GetSize.
 */
#include "core/brand/ItemSizeConfig.h"

#include "core/brand/BrandRecord.h"

namespace movra::core {

namespace {

ItemSizeConfig Read(const Json& json)
{
    ItemSizeConfig config;
    for (const Json& item : Field<std::vector<Json>>(json, "Sizes"))
        config.Sizes.append({Field<QString>(item, "Name"), SizeField(item, "Size")});
    return config;
}

} // namespace

const ItemSizeConfig& ItemSizeConfig::GetInstance()
{
    static const ItemSizeConfig instance = Read(LoadBrandRecord("ItemSizeConfig"));
    return instance;
}

bool ItemSizeConfig::IsSizeExists(const QString& name) const
{
    return std::ranges::count(Sizes, name, &ItemSize::Name) > 0;
}

QSizeF ItemSizeConfig::GetSize(const QString& name) const
{
    // This check comes first because the search below is dereferenced without a test for the end
    // of the list.
    if (!IsSizeExists(name))
        throw Error("The brand has no size named '" + name + "'");
    return std::ranges::find(Sizes, name, &ItemSize::Name)->Size;
}

} // namespace movra::core
