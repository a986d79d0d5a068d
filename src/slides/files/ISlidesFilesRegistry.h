#pragma once

#include "platform/runtime/Task.h"
#include "slides/model/PresentationMetadata.h"

#include <QObject>

#include <vector>

namespace movra::slides {

/// The presentation files known on this device. Its entries are shared, so a rename shows through them.
class ISlidesFilesRegistry : public QObject
{
    Q_OBJECT
public:
    virtual bool IsMetadataInitialized() const = 0;
    /// Reads the registry's file, forgets the files that are gone and finds the new ones in the slides folder.
    virtual Task<> Initialize() = 0;

    /// A known file keeps its entry as it is.
    virtual MetadataPtr AddFileToRegistry(const QString& path, const QString& courseId) = 0;
    virtual QStringList GetCourseIdsWithLocalPresentations() const = 0;
    virtual std::vector<MetadataPtr> GetLocalPresentationsByCourseId(const QString& courseId) const = 0;

    /// Gives the name in effect afterwards. Throws when the file cannot be moved.
    virtual QString TryToRename(const MetadataPtr& entry, QString newName) = 0;
    /// Whatever the folder or the course.
    virtual bool IsFileExists(const QString& name) const = 0;
    /// Deletes the file too.
    virtual bool TryDeleteFileFromRegistry(MetadataPtr entry) = 0;
    /// Drops forbidden characters and needless blanks.
    virtual void FormatFileName(QString& name) const = 0;

signals:
    void Initialized();
    void OnFileDelete();
};

} // namespace movra::slides
