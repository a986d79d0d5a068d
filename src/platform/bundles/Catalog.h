#pragma once

#include <QMap>
#include <QString>

#include <vector>

namespace movra {

/// Where one bundle is, and what it is called.
struct BundleLocation
{
    /// The location of `content` as the bundle `name`, below the address of a folder.
    static BundleLocation For(const QString& name, const QByteArray& content, const QString& folderAddress);

    bool IsRemote() const { return address.startsWith("http"); }
    /// The two halves of the primary key.
    QString Name() const;
    QString Hash() const;

    /// An http(s) address, or the path of a local file.
    QString address;
    /// The bundle's file name, `<name>_<hash>.bundle`.
    QString primaryKey;
    qint64 size = 0;
};

/// What a key stands for. The first bundle holds the asset itself.
struct ResourceLocation
{
    QString key;
    std::vector<BundleLocation> dependencies;
};

/// The table from keys to bundles.
struct Catalog
{
    /// Throws an Error that names `source` when the text is no catalog at all. A key with a bad entry is left out
    /// whole, since a model without one of its bundles would load incomplete; the other keys load.
    static Catalog Parse(const QByteArray& text, const QString& source);
    QByteArray Write() const;

    QMap<QString, std::vector<BundleLocation>> entries;
    /// The keys that were left out, each with its reason: "<source>: key <k>: <reason>", as it was logged.
    QMap<QString, QString> leftOut;
};

/// The hash in a bundle's name: the first 32 hexadecimal digits of its SHA-256.
QString BundleHash(const QByteArray& content);
/// The same for a file of any size. Safe on any thread.
QString BundleHashOfFile(const QString& path);

} // namespace movra
