#pragma once

#include "core/courses/CourseData.h"
#include "core/loading/ILoadingSource.h"
#include "platform/runtime/Task.h"

#include <QPointer>

namespace movra {
class BundleSystem;
}

namespace movra::core {
class IDirectoryPath;
class IRemoteConfigProvider;
} // namespace movra::core

namespace movra::ui {
class LoadingWindow;
}

namespace movra::content {
class AmazonS3;
class ICourseListProvider;
class IInteractiveAnimationsDataProvider;
class IObjectStructureDataProvider;
} // namespace movra::content

namespace movra::catalog {

class PreviewDownloader;

/// Brings every listed course onto the device in one run under a loading window. It is apart from the download queue:
/// it keeps no status and does not ask whether the application is online.
class DownloadController : public QObject, public core::ILoadingTextSource, public core::ILoadingPercentageSource
{
public:
    DownloadController(PreviewDownloader& previewDownloader, content::ICourseListProvider& courseListProvider,
                       core::IDirectoryPath& directoryPath, core::IRemoteConfigProvider& remoteConfig,
                       content::IObjectStructureDataProvider& objectStructureDataProvider,
                       content::IInteractiveAnimationsDataProvider& interactiveAnimationsDataProvider,
                       content::AmazonS3& amazonS3, BundleSystem& bundles);

    /// Starts a run, which closes the window when it ends.
    void UpdateAllModels(ui::LoadingWindow& window);

    /// Ends at the first failure of a course's bundles or documents; a missing picture ends nothing.
    Task<> UpdateAllModelsAsync(CancellationToken ct);

    QString LoadingText() const override;
    int PercentageValue() const override { return _percentageValue; }

private:
    Task<> Run(QPointer<ui::LoadingWindow> window, CancellationToken ct);
    Task<> DownloadUnit(core::CoursePtr course, CancellationToken ct);
    Task<> DownloadBundles(core::CoursePtr course, CancellationToken ct);
    Task<> DownloadDocuments(core::CoursePtr course);
    Task<> DownloadPopupPreview(QString id);
    void UpdateLoadingPercentages(qsizetype done, qsizetype total);

    PreviewDownloader& _previewDownloader;
    content::ICourseListProvider& _courseListProvider;
    core::IDirectoryPath& _directoryPath;
    core::IRemoteConfigProvider& _remoteConfig;
    content::IObjectStructureDataProvider& _objectStructureDataProvider;
    content::IInteractiveAnimationsDataProvider& _interactiveAnimationsDataProvider;
    content::AmazonS3& _amazonS3;
    BundleSystem& _bundles;
    int _percentageValue = 0;
};

} // namespace movra::catalog
