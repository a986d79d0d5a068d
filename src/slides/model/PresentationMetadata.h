#pragma once

#include <QHashFunctions>
#include <QString>

#include <memory>

namespace movra::slides {

/// What the registry knows of a presentation's file. Entries of one path are equal.
struct PresentationMetadata
{
    /// The file's name without its extension.
    QString name;
    QString path;
    QString associatedCourseId;

    bool operator==(const PresentationMetadata& other) const { return path == other.path; }
};

inline size_t qHash(const PresentationMetadata& metadata, size_t seed = 0)
{
    return ::qHash(metadata.path, seed);
}

using MetadataPtr = std::shared_ptr<PresentationMetadata>;

} // namespace movra::slides
