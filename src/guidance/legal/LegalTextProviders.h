/*
 * Declares the providers of the two legal documents on top of the generic loading of books. The
 * template holds what both share, and each provider adds its paths and a getter. The base is
 * inherited as protected, so its members cannot be called from outside.
 */
#pragma once

#include "content/books/BookDataProvider.h"

namespace movra::core {
class IDirectoryPath;
class ILocalizationSettings;
} // namespace movra::core

namespace movra::guidance {

// Both documents hold just a text, but each needs a type of its own: the type selects the
// from_json that looks under the right key.
struct PrivacyPolicyData
{
    QString Text;
};

struct TermsOfUseData
{
    QString Text;
};

void from_json(const Json& json, PrivacyPolicyData& data);
void from_json(const Json& json, TermsOfUseData& data);

/// Provides a legal document in the selected language, and keeps it once it is loaded.
template <class T> class LegalTextProvider : protected content::BookDataProvider<T>
{
public:
    LegalTextProvider(content::BookLoaderS3& loader, core::IDirectoryPath& directoryPath,
                      core::ILocalizationSettings& localization)
        : content::BookDataProvider<T>(loader), _directoryPath(directoryPath), _localization(localization)
    {}

protected:
    // One file for each language, such as "en.json".
    QString GetFileName(const QString& languageCode) const override { return languageCode + ".json"; }

    // Held as references, so both objects have to outlive the provider.
    core::IDirectoryPath& _directoryPath;
    core::ILocalizationSettings& _localization;
};

class PrivacyPolicyTextProvider : public LegalTextProvider<PrivacyPolicyData>
{
public:
    using LegalTextProvider::LegalTextProvider;

    Task<QString> GetPrivacyPolicyText();

private:
    QString GetRemotePath(const content::S3UrlData& urlData, const QString& languageCode) const override;
    QString GetLocalFolder(const QString& languageCode) const override;
};

class TermsOfUseTextProvider : public LegalTextProvider<TermsOfUseData>
{
public:
    using LegalTextProvider::LegalTextProvider;

    Task<QString> GetTermsOfUseText();

private:
    QString GetRemotePath(const content::S3UrlData& urlData, const QString& languageCode) const override;
    QString GetLocalFolder(const QString& languageCode) const override;
};

} // namespace movra::guidance
