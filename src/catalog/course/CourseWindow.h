/*
 * Declares the window for a single course, which joins injected services with the parts that its
 * QML template assigns. Data() supplies the course, and the text properties read from it and are
 * announced together by Changed. The preview, the buttons, the saved presentations and the
 * download area are separate items that the window's private methods fill and switch.
 */
#pragma once

#include "catalog/course/CourseDownloadArea.h"
#include "catalog/course/CoursePresentations.h"
#include "catalog/course/RelatedCoursesView.h"
#include "ui/images/Picture.h"
#include "ui/util/ObjectList.h"
#include "ui/windows/WindowFactory.h"

namespace movra::core {
// The services appear here only as pointers and references, so declarations are enough and their
// headers stay in the source file.
class IDirectoryPath;
}

namespace movra::content {
class PreviewLoadingQueue;
}

namespace movra::scene {
class CourseLoadingStarter;
}

namespace movra::slides {
class SlidesLoader;
}

namespace movra::catalog {

/// What a tile opens: a course's picture and description, a button for each of its modes, and related courses.
class CourseWindow : public ui::Window<const core::CourseData>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(WindowBase)
    Q_PROPERTY(movra::ui::Picture* preview MEMBER _preview)
    /// The first starts mode "1", the second mode "2".
    Q_PROPERTY(QQmlListProperty<movra::ui::Button> modeButtons READ ModeButtons)
    Q_PROPERTY(movra::ui::Button* createSlides MEMBER _createSlides)
    Q_PROPERTY(movra::catalog::CoursePresentations* presentations MEMBER _presentations)
    Q_PROPERTY(movra::catalog::CourseDownloadArea* downloadArea MEMBER _downloadArea)
    Q_PROPERTY(movra::catalog::RelatedCoursesView* relatedCoursesView MEMBER _relatedCoursesView)
    Q_PROPERTY(QString label READ Label NOTIFY Changed)
    Q_PROPERTY(QString description READ Description NOTIFY Changed)

public:
    // Must come before Awake, which connects to the slides loader, and before Init, which uses the
    // other services.
    void Inject(scene::CourseLoadingStarter& courseLoadingStarter, core::IDirectoryPath& directoryPath,
                ui::WindowFactory& windowFactory, scene::ContentStatusService& contentStatusService,
                content::PreviewLoadingQueue& previewLoadingQueue, slides::SlidesLoader& slidesLoader);

    /// Starts the course; without a connection, only when it is on the device. False when it is refused.
    bool Play(const QString& mode);

    // Needs the picture item from the template; LoadPreview calls it once the file has been read.
    void UpdatePreview(const QImage& picture) { _preview->SetImage(picture); }

    // QML may read the label before the window has its course, and gets an empty string then. The
    // description follows the same rule.
    QString Label() const { return Data() ? Data()->GetName() : QString(); }
    QString Description() const { return Data() ? Data()->GetDescription() : QString(); }

private:
    void Awake() override;
    void Init() override;
    void OutsideClick() override { Close(); }
    Task<> LoadPreview();
    // Runs at Init and again whenever the download area reports an end, so it has to set every
    // button anew each time.
    void SetUpButtons();
    void CreateSlides();
    void PlayLoadedPresentation();
    QQmlListProperty<ui::Button> ModeButtons() { return _modeButtons.Property(this); }

    // These pointers are set by Inject and stay null until then; the window only borrows the
    // services.
    scene::CourseLoadingStarter* _courseLoadingStarter = nullptr;
    core::IDirectoryPath* _directoryPath = nullptr;
    ui::WindowFactory* _windowFactory = nullptr;
    scene::ContentStatusService* _contentStatusService = nullptr;
    content::PreviewLoadingQueue* _previewLoadingQueue = nullptr;

    slides::SlidesLoader* _slidesLoader = nullptr;
    // The template assigns this item and the ones below through the properties above. The code
    // uses them without a null test, so a template has to provide them all.
    ui::Picture* _preview = nullptr;
    ui::ObjectList<ui::Button> _modeButtons;
    ui::Button* _createSlides = nullptr;
    CoursePresentations* _presentations = nullptr;
    CourseDownloadArea* _downloadArea = nullptr;
    RelatedCoursesView* _relatedCoursesView = nullptr;
};

/// Takes the place of a course window that is open.
CourseWindow* CreateCourse(ui::WindowFactory& factory, core::CoursePtr course);

} // namespace movra::catalog
