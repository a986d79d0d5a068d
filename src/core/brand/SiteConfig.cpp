/*
 * Reads the brand's default web site and its country sites from the packed record on first use,
 * and picks the site for a country code.
 */
#include "core/brand/SiteConfig.h"

#include "core/brand/BrandRecord.h"

namespace movra::core {

namespace {

SiteConfig Read(const Json& json)
{
    SiteConfig config;
    ReadField(json, "DefaultSiteName", config.DefaultSiteName);
    ReadField(json, "DefaultSiteUrl", config.DefaultSiteUrl);
    for (const Json& site : Field<std::vector<Json>>(json, "CustomSites"))
        config.CustomSites.append({Field<QString>(site, "CountryName"), Field<QString>(site, "SiteDisplayName"),
                                   Field<QString>(site, "SiteUrl")});
    return config;
}

} // namespace

const SiteConfig& SiteConfig::GetInstance()
{
    static const SiteConfig instance = Read(LoadBrandRecord("SiteConfig"));
    return instance;
}

CountrySiteItem SiteConfig::SiteOf(const QString& countryCode) const
{
    const auto found = std::ranges::find(CustomSites, countryCode, &CountrySiteItem::CountryName);
    // The comparison is case-sensitive: with an entry for "DE", the code "de" gets the default
    // name and address, in an item that still carries "de".
    return found == CustomSites.end() ? CountrySiteItem{countryCode, DefaultSiteName, DefaultSiteUrl} : *found;
}

} // namespace movra::core
