/*
 * Loads the brand's settings from its "AppConfig" record and shares one unchangeable copy with all
 * callers.
 */
#include "core/brand/AppConfig.h"

#include "core/brand/BrandRecord.h"

namespace movra::core {

namespace {

AppConfig Read(const Json& json)
{
    AppConfig config;
    ReadField(json, "BrandName", config.BrandName);
    ReadField(json, "LanguagesKey", config.LanguagesKey);
    ReadField(json, "UpdatesKey", config.UpdatesKey);
    ReadField(json, "EmailsKey", config.EmailsKey);
    ReadField(json, "NewsKey", config.NewsKey);
    ReadField(json, "ShowFiltrationByCategory", config.ShowFiltrationByCategory);
    ReadField(json, "RelatedCoursesLibId", config.RelatedCoursesLibId);
    ReadField(json, "ConfiguredLibraryIds", config.ConfiguredLibraryIds);
    ReadField(json, "AnalyticsEventNamePrefix", config.AnalyticsEventNamePrefix);
    return config;
}

} // namespace

const AppConfig& AppConfig::GetInstance()
{
    // Read at the first call and kept until the program ends, so later edits of the record have no
    // effect. If reading throws, nothing is kept and the next call tries again.
    static const AppConfig instance = Read(LoadBrandRecord("AppConfig"));
    return instance;
}

} // namespace movra::core
