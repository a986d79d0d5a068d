#pragma once

#include "platform/json/Json.h"

#include <vector>

namespace movra::packer {

/// One file of a package, and what installing does with it.
struct PackageFile
{
    enum class Kind {
        Plain,        ///< copied to `target`, below the data root
        List,         ///< its entries are merged into the list at `target`
        Bundle,       ///< goes into the bundle cache
        Presentation, ///< copied to `target`, below the folder of the presentations
    };

    /// Below the package's folder.
    QString path;
    Kind kind = Kind::Plain;
    QString target;
};

/// The files of the package in `folder`, as its package.json lists them.
std::vector<PackageFile> ReadPackage(const QString& folder);

/// Leaves a file that already holds these bytes, and its date, alone.
void WriteIfChanged(const QString& path, const QByteArray& bytes);

/// Brings the package in a folder up to date.
class PackageWriter
{
public:
    explicit PackageWriter(QString folder);

    void Add(const PackageFile& file, const QByteArray& bytes);

    /// The path of a file of the earlier package that lies in `subfolder` and holds these bytes; empty without one.
    QString FindUnchanged(const QString& subfolder, const QByteArray& bytes) const;

    /// Writes package.json, and removes the files that only the earlier package had.
    void Finish() const;

private:
    QString _folder;
    std::vector<PackageFile> _earlier;
    std::vector<PackageFile> _files;
};

} // namespace movra::packer
