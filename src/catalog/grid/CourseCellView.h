/*
 * Declares a tile that its owner fills through SetData and that QML reads through properties.
 * Title and the two content flags are worked out from `_data` at each read, so bindings see
 * another course when Changed is emitted. The download state is kept in a field of its own, with
 * its own signal. The look hands in its parts through the MEMBER properties, while the services
 * come through Inject.
 */
#pragma once

#include "core/courses/CourseData.h"
#include "ui/controls/Button.h"
#include "ui/controls/Toggle.h"
#include "ui/images/Picture.h"
#include "ui/tooltips/HoverEffects.h"

namespace movra::ui {
class WindowFactory;
}

namespace movra::content {
class PreviewLoadingQueue;
}

namespace movra::scene {
class ContentStatusService;
}

namespace movra::catalog {

class CourseFavorites;
class CoursesDownloadQueue;

/// A course's tile: preview, name, favourite star and download button; a click opens the course's window. It is
/// recycled, and hidden while it has no course. Its look is `CourseTile`.
class CourseCellView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::Picture* image MEMBER _image)
    Q_PROPERTY(movra::ui::Button* mainButton MEMBER _mainButton)
    Q_PROPERTY(movra::ui::Button* downloadButton MEMBER _downloadButton)
    Q_PROPERTY(movra::ui::Toggle* favorite MEMBER _favorite)
    Q_PROPERTY(movra::ui::HintOnMouseOver* downloadHint MEMBER _downloadHint)
    Q_PROPERTY(QString title READ Title NOTIFY Changed)
    Q_PROPERTY(bool hasStructure READ HasStructure NOTIFY Changed)
    Q_PROPERTY(bool hasAnimation READ HasAnimation NOTIFY Changed)
    Q_PROPERTY(DownloadState downloadState READ GetDownloadState NOTIFY DownloadStateChanged)

public:
    // Q_ENUM makes the names known to QML, so the look can compare `downloadState` with them. A
    // new tile starts at NothingToDownload.
    enum DownloadState { NothingToDownload, Idle, Queued, Downloading };
    Q_ENUM(DownloadState)

    void Inject(CoursesDownloadQueue& queue, scene::ContentStatusService& status,
                content::PreviewLoadingQueue& previews, CourseFavorites& favorites, ui::WindowFactory& windowFactory);

    /// Tiles with a lower `index` get their previews first.
    void SetData(const core::CoursePtr& course, int index);

    // Gives a reference to the tile's own field, not a copy. Whoever needs the course beyond the
    // tile's next use must copy the pointer.
    const core::CoursePtr& Course() const { return _data; }
    int GetIndex() const { return _index; }
    // A tile without a course answers with an empty title, and with false for both flags below, so
    // callers may ask an empty tile without a check.
    QString Title() const { return _data ? _data->GetName() : QString(); }
    bool HasStructure() const { return _data && _data->DoesContainStructure(); }
    bool HasAnimation() const { return _data && _data->DoesContainAnimation(); }
    DownloadState GetDownloadState() const { return _downloadState; }

    /// Shows the download button with its hint open, even for a course that is on the device.
    void ActivateHoverOnDownloadButton();

signals:
    // Separate from Changed, so that progress in the queue does not make bindings on the title and
    // the flags run again.
    void DownloadStateChanged();

private:
    void Awake() override;
    void OnDestroy() override { ReleasePreview(); }
    void FollowQueue();
    void RequestPreview();
    void ReleasePreview();
    void ShowFavorite();
    void SetFavorite(bool isFavorite);
    void ToggleInQueue();
    DownloadState CurrentDownloadState() const;
    void ShowDownloadState();

    // Null in a new object, because QML creates elements without constructor arguments.
    CoursesDownloadQueue* _queue = nullptr;
    scene::ContentStatusService* _status = nullptr;
    content::PreviewLoadingQueue* _previews = nullptr;
    CourseFavorites* _favorites = nullptr;
    ui::WindowFactory* _windowFactory = nullptr;

    ui::Picture* _image = nullptr;
    ui::Button* _mainButton = nullptr;
    ui::Button* _downloadButton = nullptr;
    ui::Toggle* _favorite = nullptr;
    ui::HintOnMouseOver* _downloadHint = nullptr;

    core::CoursePtr _data;
    // Stays at -1 until the tile is given a position.
    int _index = -1;
    DownloadState _downloadState = NothingToDownload;
    bool _isDownloadOffered = false;
};

} // namespace movra::catalog
