/*
 * Declares the window for downloading many courses and the button component that leads to it. QML
 * fills the window's controls through the MEMBER properties, while Inject brings in the services
 * that know the courses and the queue that takes them. The window keeps a set of courses to
 * update, and what the user picks from it goes to the queue as ids.
 */
#pragma once

#include "catalog/downloads/AvailableDownloadsView.h"
#include "platform/runtime/Task.h"
#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"
#include "ui/windows/WindowFactory.h"

namespace movra::content {
class IContentLibraryProvider;
class ICourseListProvider;
} // namespace movra::content

namespace movra::scene {
class ContentStatusService;
}

namespace movra::catalog {

class CoursesDownloadQueue;

/// Downloads in bulk: one tab for the queue, and one for choosing among the courses that need a download.
class DownloadWindow : public ui::Window<>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(WindowBase)
    Q_PROPERTY(movra::ui::Button* downloadSelected MEMBER _downloadSelected)
    Q_PROPERTY(movra::ui::Button* downloadAll MEMBER _downloadAll)
    Q_PROPERTY(movra::catalog::AvailableDownloadsView* availableDownloadsView MEMBER _availableDownloadsView)
    Q_PROPERTY(movra::ui::Toggle* availableDownloadsToggle MEMBER _availableDownloadsToggle)
    Q_PROPERTY(movra::ui::Toggle* queueToggle MEMBER _queueToggle)

public:
    void Inject(content::IContentLibraryProvider& libraryProvider, content::ICourseListProvider& courseListProvider,
                scene::ContentStatusService& status, CoursesDownloadQueue& queue);

private:
    void Start() override;
    // The window holds just a pointer to the queue, so closing it this way does not delete the
    // queue.
    void OutsideClick() override { Close(); }
    Task<> RefreshUpdatesList();
    Task<> OnAvailableDownloadsActive();
    Task<> FindCoursesToUpdate();
    // A set holds no id twice and has no order, so the order of queueing cannot be read from it.
    void AddCoursesToDownloadQueue(const QSet<QString>& ids);

    content::IContentLibraryProvider* _libraryProvider = nullptr;
    content::ICourseListProvider* _courseListProvider = nullptr;
    scene::ContentStatusService* _status = nullptr;
    CoursesDownloadQueue* _queue = nullptr;

    // Null until QML assigns the properties.
    ui::Button* _downloadSelected = nullptr;
    ui::Button* _downloadAll = nullptr;
    AvailableDownloadsView* _availableDownloadsView = nullptr;
    ui::Toggle* _availableDownloadsToggle = nullptr;
    ui::Toggle* _queueToggle = nullptr;

    content::CourseTable _coursesToUpdate;
};

DownloadWindow* CreateDownloadWindow(ui::WindowFactory& factory);

/// Makes its button open the download window, or say why that needs a connection.
class DownloadsWindowButton : public ui::ComponentOn<ui::Button>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)

public:
    // Keeps the address, so the factory must outlive this component.
    void Inject(ui::WindowFactory& windowFactory) { _windowFactory = &windowFactory; }
    void OpenDownloadsWindow();

private:
    // With this component as the receiver, Qt drops the connection when the component is
    // destroyed.
    void Awake() override { connect(&Own(), &ui::Button::Clicked, this, &DownloadsWindowButton::OpenDownloadsWindow); }

    ui::WindowFactory* _windowFactory = nullptr;
};

} // namespace movra::catalog
