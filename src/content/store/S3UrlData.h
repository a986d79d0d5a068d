#pragma once

#include "platform/json/Json.h"

#include <QString>

namespace movra::content {

/// The title-data entry that S3UrlData and S3SecretData are read from.
inline const QString URL_DATA_KEY = "urlData";

/// Where the content lives, and the layout of keys in its bucket.
struct S3UrlData
{
    QString Bucket;
    /// The store's host, with a port or without, and no scheme.
    QString ServiceUrl;
    QString CatalogsPath;
    QString MovraCatalogsPath = "BundlesAllCatalogs/";
    /// The books prefix, with which the key of every document begins.
    QString MovraBooks = "MovraBooks/";

    QString AdditionalConfigUrl() const { return MovraBooks + "AdditionalConfigs/"; }
    QString PrivacyPolicy() const { return MovraBooks + "Translated/LegalDocs/PrivacyPolicy/"; }
    QString TermsOfUse() const { return MovraBooks + "Translated/LegalDocs/TermsOfUse/"; }

    /// The letter between the numbers is Cyrillic, as it is in existing buckets.
    static QString UnitPreviewFolder() { return "CoursesMOVRA_preview/332\u0445224"; }
    static QString PopupPreviewFolder() { return "CoursesMOVRA_preview/1352x546"; }
    /// Drops the id's leading zeros, and throws Error when it is no number.
    static QString UnitPreviewKey(const QString& courseId);
    static QString PopupPreviewKey(const QString& courseId) { return PopupPreviewFolder() + "/cp" + courseId + ".jpg"; }

    static QString AudioCachePath() { return "AudioCache/"; }
    static QString AudioCourses() { return AudioCachePath() + "Courses"; }
    static QString CommonAudio() { return AudioCachePath() + "Common"; }
    static QString AssistantAudio() { return CommonAudio() + "/Assistant"; }
};

/// The key pair of the store.
struct S3SecretData
{
    QString AccessKey;
    QString SecretKey;
};

void from_json(const Json& json, S3UrlData& data);
void from_json(const Json& json, S3SecretData& data);

} // namespace movra::content
