/*
 * Reads the store's layout and its key pair from separate members of JSON, and builds the preview
 * key of a course from its numeric id.
 */
#include "content/store/S3UrlData.h"

#include "platform/runtime/Error.h"

namespace movra::content {

QString S3UrlData::UnitPreviewKey(const QString& courseId)
{
    bool isNumber = false;
    const int number = courseId.toInt(&isNumber);
    if (!isNumber)
        throw Error("The course id " + courseId + " is no number");
    // Going through a number turns "0067" into a key ending in "/cp67.jpg"; an empty id or "12a"
    // has already thrown above.
    return UnitPreviewFolder() + "/cp" + QString::number(number) + ".jpg";
}

void from_json(const Json& json, S3UrlData& data)
{
    ReadField(json, "AWSBucketNameS3", data.Bucket);
    ReadField(json, "AWSServiceUrlS3", data.ServiceUrl);
    ReadField(json, "catalogsPath", data.CatalogsPath);
    ReadField(json, "MovraCatalogsPath", data.MovraCatalogsPath);
    ReadField(json, "MovraBooks", data.MovraBooks);
}

void from_json(const Json& json, S3SecretData& data)
{
    ReadField(json, "AWSAccessKeyS3", data.AccessKey);
    ReadField(json, "AWSSecretKeyS3", data.SecretKey);
}

} // namespace movra::content
