/*
 * Reads and writes the table from keys to bundles, and makes and splits the bundle names that
 * carry a hash. Parse checks each key by itself: an error in one of its bundles travels up through
 * ReadBundles, gaining its position on the way, and puts that key into leftOut. For builds a name
 * from content, while Name and Hash take it apart again, which the cache relies on for its
 * folders.
 */
#include "platform/bundles/Catalog.h"

#include "platform/json/Json.h"
#include "platform/system/Files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

namespace movra {

namespace {

// The cast comes before the shift, which would overflow a 32-bit int.
constexpr qint64 MAX_BUNDLE_SIZE = qint64(1) << 40;

// SHA-256 gives 64 digits, of which half are kept. toHex writes lower case, as the pattern in
// ReadBundle demands.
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
    // The pattern allows no slash and no dot at the start, so a name such as "../x" cannot lead
    // out of the cache.
    if (!bundleName.match(bundle.primaryKey).hasMatch())
        throw JsonError("\"primaryKey\" is not of the form <name>_<hash>.bundle");
    if (bundle.address.isEmpty())
        throw JsonError("it has no \"address\"");
    if (bundle.size <= 0 || bundle.size > MAX_BUNDLE_SIZE)
        throw JsonError("its \"size\" is not between 1 byte and 1 TiB");
    return bundle;
}

std::vector<BundleLocation> ReadBundles(const Json& list)
{
    if (!list.is_array() || list.empty())
        throw JsonError("it has no list of bundles");
    std::vector<BundleLocation> bundles;
    for (const Json& entry : list) {
        try {
            bundles.push_back(ReadBundle(entry));
        } catch (const JsonError& error) {
            // The bad entry was not added, so the size is its index from 0: a fault in the third
            // entry reads "bundle 2: ...".
            throw JsonError("bundle " + QString::number(bundles.size()) + ": " + error.Message());
        }
    }
    return bundles;
}

} // namespace

BundleLocation BundleLocation::For(const QString& name, const QByteArray& content, const QString& folderAddress)
{
    const QString fileName = name + '_' + BundleHash(content) + ".bundle";
    return {CombinePath(folderAddress, fileName), fileName, content.size()};
}

// Splits at the last underscore, so a name may hold some itself: "big_oak_<hash>.bundle" gives
// "big_oak".
QString BundleLocation::Name() const
{
    return primaryKey.section('_', 0, -2);
}

QString BundleLocation::Hash() const
{
    // Takes the part after the last underscore first, as the name before it may contain dots.
    return primaryKey.section('_', -1).section('.', 0, 0);
}

Catalog Catalog::Parse(const QByteArray& text, const QString& source)
{
    const Json document = ParseJson(text, source);
    const Json* keys = document.is_object() ? FindField(document, "keys") : nullptr;
    if (!keys || !keys->is_object())
        throw Error(source + " is no catalog: \"keys\" is missing");

    Catalog catalog;
    for (const auto& [name, bundles] : keys->items()) {
        const QString key = QString::fromStdString(name);
        try {
            catalog.entries.insert(key, ReadBundles(bundles));
        } catch (const JsonError& error) {
            const QString reason = source + ": key " + key + ": " + error.Message();
            qWarning("%s", qUtf8Printable(reason));
            catalog.leftOut.insert(key, reason);
        }
    }
    return catalog;
}

QByteArray Catalog::Write() const
{
    // Starts as an object, so that an empty catalog is written as {} and Parse accepts it again.
    // Keys in leftOut are not written.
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
    // Hashes from the open file piece by piece, so a large bundle need not fit into memory.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        throw Error("Cannot read " + path);
    return Digits(hash.result());
}

} // namespace movra
