/*
 * Reads the two legal documents from JSON and says where each of them lies. A getter passes the
 * selected locale to the inherited Load and returns the text of the data it gets.
 */
#include "guidance/legal/LegalTextProviders.h"

#include "core/files/IDirectoryPath.h"
#include "core/localization/ILocalizationSettings.h"

namespace movra::guidance {

void from_json(const Json& json, PrivacyPolicyData& data)
{
    // The text sits one level down, as "Text" inside "PrivacyPolicy".
    ReadField(Field<Json>(json, "PrivacyPolicy"), "Text", data.Text);
}

void from_json(const Json& json, TermsOfUseData& data)
{
    ReadField(Field<Json>(json, "TermsOfUse"), "Text", data.Text);
}

Task<QString> PrivacyPolicyTextProvider::GetPrivacyPolicyText()
{
    co_return (co_await Load(_localization.SelectedLocaleCode()))->Text;
}

QString PrivacyPolicyTextProvider::GetRemotePath(const content::S3UrlData& urlData, const QString& languageCode) const
{
    // The name follows the prefix directly, "en.json" for the code "en", so any separator has to
    // be part of the prefix.
    return urlData.PrivacyPolicy() + GetFileName(languageCode);
}

// All languages share one folder, hence the unused parameter.
QString PrivacyPolicyTextProvider::GetLocalFolder(const QString&) const
{
    return _directoryPath.PrivacyPolicy();
}

Task<QString> TermsOfUseTextProvider::GetTermsOfUseText()
{
    co_return (co_await Load(_localization.SelectedLocaleCode()))->Text;
}

QString TermsOfUseTextProvider::GetRemotePath(const content::S3UrlData& urlData, const QString& languageCode) const
{
    return urlData.TermsOfUse() + GetFileName(languageCode);
}

QString TermsOfUseTextProvider::GetLocalFolder(const QString&) const
{
    return _directoryPath.TermsOfUse();
}

} // namespace movra::guidance
