#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/Toggle.h"
#include "ui/lists/RecordListModel.h"

namespace movra::catalog {

class CoursesDownloadQueue;

/// The queue tab of the download window: the current course with its progress, those that wait, pause and stop.
class DownloadsView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    /// On while the queue is paused.
    Q_PROPERTY(movra::ui::Toggle* pauseResumeToggle MEMBER _pauseResumeToggle)
    Q_PROPERTY(movra::ui::Button* stopAll MEMBER _stopAll)
    /// The waiting courses, as `id` and `name`.
    Q_PROPERTY(movra::ui::RecordListModel* items READ Items CONSTANT)
    /// Empty while nothing is being downloaded.
    Q_PROPERTY(QString currentCourseName MEMBER _currentCourseName NOTIFY Changed)
    Q_PROPERTY(int toggleTextId MEMBER _toggleTextId NOTIFY Changed)
    /// The current course waits for the connection to come back.
    Q_PROPERTY(bool isWaiting MEMBER _isWaiting NOTIFY Changed)
    Q_PROPERTY(double progress MEMBER _progress NOTIFY ProgressChanged)

public:
    DownloadsView();

    void Inject(CoursesDownloadQueue& queue) { _queue = &queue; }

    ui::RecordListModel* Items() { return &_items; }
    Q_INVOKABLE void Cancel(const QString& courseId);

signals:
    void ProgressChanged();

private:
    void Awake() override;
    void LateTick() override;
    void SetProgress(double fraction);
    void ShowCourses();
    void ShowControls();

    CoursesDownloadQueue* _queue = nullptr;
    ui::Toggle* _pauseResumeToggle = nullptr;
    ui::Button* _stopAll = nullptr;
    ui::RecordListModel _items{this};
    QString _currentCourseName;
    int _toggleTextId;
    bool _isWaiting = false;
    double _progress = 0;
    /// Thousands of courses may be added in one frame, so the rows follow once a frame.
    bool _isStale = true;
};

} // namespace movra::catalog
