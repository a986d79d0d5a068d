#pragma once

#include "core/courses/CourseData.h"
#include "ui/controls/Button.h"

namespace movra::scene {
class ContentStatusService;
}

namespace movra::catalog {

class CoursesDownloadQueue;

/// What the course window shows in autonomous mode for a course that is not on the device: a download button, and then
/// the queue's progress.
class CourseDownloadArea : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::Button* downloadButton MEMBER _downloadButton)
    Q_PROPERTY(bool queued MEMBER _isQueued NOTIFY Changed)
    Q_PROPERTY(bool downloading MEMBER _isDownloading NOTIFY Changed)
    Q_PROPERTY(double progress MEMBER _progress NOTIFY Changed)
    Q_PROPERTY(QString percentage READ Percentage NOTIFY Changed)
    Q_PROPERTY(QString megabytes READ Megabytes NOTIFY Changed)

public:
    void Inject(CoursesDownloadQueue& queue, scene::ContentStatusService& status);
    void Init(const core::CoursePtr& course);

    QString Percentage() const;
    /// Empty while the size is not known.
    QString Megabytes() const;

signals:
    /// The download was completed or given up.
    void Ended();

private:
    void Awake() override;
    void Show(bool isQueued, bool isDownloading, double progress = 0);
    void End();

    CoursesDownloadQueue* _queue = nullptr;
    scene::ContentStatusService* _status = nullptr;
    ui::Button* _downloadButton = nullptr;
    core::CoursePtr _course;
    bool _isQueued = false;
    bool _isDownloading = false;
    double _progress = 0;
};

} // namespace movra::catalog
