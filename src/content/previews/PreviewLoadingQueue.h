#pragma once

#include "platform/runtime/Task.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>

#include <set>

namespace movra {
class IDevice;
class SceneManager;
} // namespace movra

namespace movra::core {
class IDirectoryPath;
class IRemoteConfigProvider;
} // namespace movra::core

namespace movra::content {

class AmazonS3;

/// Supplies the small preview pictures of courses, one at a time and the smallest priority first, from the device or,
/// when online, from the store. It keeps the pictures loaded last, as many as fit into its budget.
class PreviewLoadingQueue : public QObject
{
    Q_OBJECT

public:
    static constexpr int LOW_PRIORITY = 10000;
    static constexpr qsizetype MEMORY_BUDGET = 128 << 20;

    PreviewLoadingQueue(core::IRemoteConfigProvider& remoteConfig, core::IDirectoryPath& directoryPath,
                        AmazonS3& amazonS3, SceneManager& scenes, IDevice& device);

    /// Answers through PreviewLoaded: at once with a held picture, or with the placeholder when there is no file yet.
    /// A later request replaces the priority of an earlier one.
    void AddCourse(const QString& id, int priority);
    void AddCourseLowPriority(const QString& id) { AddCourse(id, LOW_PRIORITY); }

    /// Download the small and the big picture to their local files. Neither fails.
    Task<> DownloadPreview(QString id);
    Task<> DownloadCourseWindowPreview(QString id);

    /// While paused, requests are dropped and loading stops after the current picture.
    void Pause() { _isPaused = true; }
    void Resume();
    bool IsPaused() const { return _isPaused; }

    const QImage& Placeholder();

signals:
    void PreviewLoaded(const QString& id, const QImage& picture);
    /// The time to repeat a request that was dropped.
    void Resumed();

private:
    void StartLoading();
    Task<> LoadQueued();
    Task<> LoadPreview(QString id);
    void RetryOnce(const QString& id);
    /// False when the store has no such object.
    Task<bool> Download(QString key, QString folder, QString id);
    void Hold(const QString& id, const QImage& picture);
    void ReleaseOldest();
    void ClearAllLoadedTextures();

    core::IRemoteConfigProvider& _remoteConfig;
    core::IDirectoryPath& _directoryPath;
    AmazonS3& _amazonS3;
    SceneManager& _scenes;

    std::set<std::pair<int, QString>> _previewQueue;
    QHash<QString, int> _priorities;
    QHash<QString, QImage> _loadedPreviews;
    QStringList _unloadQueue;
    qsizetype _loadedBytes = 0;
    QImage _previewPlaceholder;
    QSet<QString> _coursesWithoutPreview;
    QSet<QString> _unreadableOnce;
    bool _isRunning = false;
    bool _isPaused = false;
};

} // namespace movra::content
