#include "platform/bundles/Catalog.h"

#include "platform/json/Json.h"
#include "platform/system/Files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

namespace movra {

namespace {

constexpr qint64 MAX_BUNDLE_SIZE = qint64(1) << 40;

QString Digits(const QByteArray& digest)
{
    return QString::fromLatin1(digest.toHex().left(32));
}

BundleLocation ReadBundle(const Json& json)
{
    // Both halves of the name become folders of the cache.
    static const QRegularExpression bundleName(R"(\A[\w-][\w .-]*_[0-9a-f]{32}\.bundle\z)",
                                               QRegularExpression::UseUnicodePropertiesOption);
    BundleLocation bundle{Field<QString>(json, "address"), Field<QString>(json, "primaryKey"),
                          Field<qint64>(json, "size")};
    if (!bundleName.match(bundle.primaryKey).hasMatch())
        throw JsonError("\"primaryKey\" is not of the form <name>_<hash>.bundle");
    if (bundle.address.isEmpty() || bundle.size <= 0 || bundle.size > MAX_BUNDLE_SIZE)
        throw JsonError(bundle.primaryKey + " needs an \"address\" and a \"size\"");
    return bundle;
}

} // namespace

BundleLocation BundleLocation::For(const QString& name, const QByteArray& content, const QString& folderAddress)
{
    const QString fileName = name + '_' + BundleHash(content) + ".bundle";
    return {CombinePath(folderAddress, fileName), fileName, content.size()};
}

QString BundleLocation::Name() const
{
    return primaryKey.section('_', 0, -2);
}

QString BundleLocation::Hash() const
{
    return primaryKey.section('_', -1).section('.', 0, 0);
}

Catalog Catalog::Parse(const QByteArray& text, const QString& source)
{
    const Json document = ParseJson(text, source);
    Catalog catalog;
    try {
        const Json* keys = FindField(document, "keys");
        if (!keys || !keys->is_object())
            throw JsonError("\"keys\" is missing");
        for (const auto& [key, bundles] : keys->items()) {
            if (!bundles.is_array() || bundles.empty())
                throw JsonError("a key has no list of bundles");
            std::ranges::transform(bundles, std::back_inserter(catalog.entries[QString::fromStdString(key)]),
                                   ReadBundle);
        }
    } catch (const JsonError& error) {
        throw Error(source + " is no catalog: " + error.Message());
    }
    return catalog;
}

QByteArray Catalog::Write() const
{
    Json keys = Json::object();
    for (const auto& [key, bundles] : entries.asKeyValueRange()) {
        Json& list = keys[key.toStdString()];
        for (const BundleLocation& bundle : bundles)
            list.push_back({{"address", bundle.address}, {"primaryKey", bundle.primaryKey}, {"size", bundle.size}});
    }
    return WriteJson(Json::object({{"keys", keys}}));
}

QString BundleHash(const QByteArray& content)
{
    return Digits(QCryptographicHash::hash(content, QCryptographicHash::Sha256));
}

QString BundleHashOfFile(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        throw Error("Cannot read " + path);
    return Digits(hash.result());
}

} // namespace movra
