/*
 * Declares the registry that holds its entries in memory and mirrors them to disk, with start-up
 * split into loading, validating and scanning.
 */
#pragma once

#include "slides/files/ISlidesFilesRegistry.h"

namespace movra::core {
class IDirectoryPath;
}

namespace movra::slides {

/// Keeps the registry in a file of its own, which is written at every change.
class SlidesFilesRegistry : public ISlidesFilesRegistry
{
public:
    explicit SlidesFilesRegistry(core::IDirectoryPath& paths) : _paths(paths) {}

    bool IsMetadataInitialized() const override { return _isInitialized; }
    Task<> Initialize() override;
    MetadataPtr AddFileToRegistry(const QString& path, const QString& courseId) override;
    QStringList GetCourseIdsWithLocalPresentations() const override;
    std::vector<MetadataPtr> GetLocalPresentationsByCourseId(const QString& courseId) const override;
    QString TryToRename(const MetadataPtr& entry, QString newName) override;
    bool IsFileExists(const QString& name) const override;
    bool TryDeleteFileFromRegistry(MetadataPtr entry) override;
    void FormatFileName(QString& name) const override;

private:
    Task<> Load();
    Task<> Scan();
    void Validate();
    void Save() const;
    // Gives null when no entry has exactly this path.
    MetadataPtr Find(const QString& path) const;

    core::IDirectoryPath& _paths;
    // Stored entries come first, then the ones found or added later. No element is null, as the
    // code reads through them unchecked.
    std::vector<MetadataPtr> _entries;
    bool _isInitialized = false;
    // True while the stored list is being read; Save does nothing during that time.
    bool _isLoading = false;
};

} // namespace movra::slides
