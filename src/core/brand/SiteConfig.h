#pragma once

#include <QList>
#include <QString>

namespace movra::core {

struct CountrySiteItem
{
    /// The country code.
    QString CountryName;
    QString SiteDisplayName;
    QString SiteUrl;
};

/// The brand's web site, and the sites that stand in for it in some countries.
struct SiteConfig
{
    static const SiteConfig& GetInstance();

    QString GetSiteUrl(const QString& countryCode) const { return SiteOf(countryCode).SiteUrl; }
    QString GetSiteDisplayName(const QString& countryCode) const { return SiteOf(countryCode).SiteDisplayName; }
    /// The first entry with exactly that code, or the default site.
    CountrySiteItem SiteOf(const QString& countryCode) const;

    QString DefaultSiteName;
    QString DefaultSiteUrl;
    QList<CountrySiteItem> CustomSites;
};

} // namespace movra::core
