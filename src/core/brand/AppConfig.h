#pragma once

#include <QList>
#include <QString>

namespace movra::core {

/// The brand's name, the keys of its remote configuration and what its catalogue offers.
struct AppConfig
{
    static const AppConfig& GetInstance();

    QString BrandName;
    QString LanguagesKey;
    QString UpdatesKey;
    QString EmailsKey;
    QString NewsKey;
    bool ShowFiltrationByCategory = false;
    QString RelatedCoursesLibId = "67";
    /// The libraries to offer, in the order in which they are loaded.
    QList<int> ConfiguredLibraryIds;
    QString AnalyticsEventNamePrefix;
};

} // namespace movra::core
