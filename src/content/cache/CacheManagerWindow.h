/*
 * Declares a window with two toggles and a button, bound to a QML template through properties, and
 * the function that creates it. The services it works with arrive by Inject, the controls by the
 * properties.
 */
#pragma once

#include "ui/controls/Toggle.h"
#include "ui/windows/WindowFactory.h"

namespace movra::content {

class ContentBundlesS3;
class ContentLibraryLoader;
class ICourseListProvider;

/// Deletes the local copies of the catalogs, or of the libraries and course lists, and restarts to fetch them again.
class CacheManagerWindow : public ui::Window<>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ui::WindowBase)
    Q_PROPERTY(movra::ui::Button* clearCacheButton MEMBER _clearCacheButton)
    Q_PROPERTY(movra::ui::Toggle* librariesToggle MEMBER _librariesToggle)
    Q_PROPERTY(movra::ui::Toggle* catalogsToggle MEMBER _catalogsToggle)

public:
    void Inject(core::SceneLoader& sceneLoader, ContentBundlesS3& bundles, ContentLibraryLoader& libraryLoader,
                ICourseListProvider& coursesListProvider, ui::WindowFactory& windowFactory);

protected:
    void Init() override;
    void OutsideClick() override { Close(); }

private:
    void UpdateButton();
    void AskToClear();
    void Clear();

    // Null until Inject has run. The window does not own these services, so they have to outlive
    // it.
    core::SceneLoader* _sceneLoader = nullptr;
    ContentBundlesS3* _bundles = nullptr;
    ContentLibraryLoader* _libraryLoader = nullptr;
    ICourseListProvider* _coursesListProvider = nullptr;
    ui::WindowFactory* _windowFactory = nullptr;
    // Filled from the template through the properties; each turns null by itself if its control is
    // destroyed.
    QPointer<ui::Button> _clearCacheButton;
    QPointer<ui::Toggle> _librariesToggle;
    QPointer<ui::Toggle> _catalogsToggle;
};

CacheManagerWindow* CreateCacheManagerWindow(ui::WindowFactory& factory);

} // namespace movra::content
