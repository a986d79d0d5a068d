/*
 * Lets the user pick which local copies to delete, asks for confirmation, and then deletes them
 * and reloads the scenes. The toggles enable the button, the button opens the question, and its
 * Yes button calls Clear. Inject has to run before the button can be pressed, since AskToClear and
 * Clear go through the pointers it sets.
 */
#include "content/cache/CacheManagerWindow.h"

#include "content/books/ICourseListProvider.h"
#include "content/cache/TextIds.h"
#include "content/catalogs/ContentBundlesS3.h"
#include "content/libraries/ContentLibraryLoader.h"
#include "core/scenes/SceneLoader.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "ui/message/CustomWindow.h"

namespace movra::content {

using core::TextFieldData;

void CacheManagerWindow::Inject(core::SceneLoader& sceneLoader, ContentBundlesS3& bundles,
                                ContentLibraryLoader& libraryLoader, ICourseListProvider& coursesListProvider,
                                ui::WindowFactory& windowFactory)
{
    _sceneLoader = &sceneLoader;
    _bundles = &bundles;
    _libraryLoader = &libraryLoader;
    _coursesListProvider = &coursesListProvider;
    _windowFactory = &windowFactory;
}

void CacheManagerWindow::Init()
{
    connect(_clearCacheButton, &ui::Button::Clicked, this, &CacheManagerWindow::AskToClear);
    connect(_librariesToggle, &ui::Toggle::ValueChanged, this, &CacheManagerWindow::UpdateButton);
    connect(_catalogsToggle, &ui::Toggle::ValueChanged, this, &CacheManagerWindow::UpdateButton);
    // Sets the button's first state, before either toggle has changed.
    UpdateButton();
}

void CacheManagerWindow::UpdateButton()
{
    // One toggle is enough; with both off there would be nothing to delete.
    _clearCacheButton->SetInteractable(_librariesToggle->IsOn() || _catalogsToggle->IsOn());
}

void CacheManagerWindow::AskToClear()
{
    // The question can outlast this window, which closes on a click outside it, so the answer
    // holds a QPointer and does nothing once the window is gone.
    const auto clear = [window = QPointer(this)] {
        if (window)
            window->Clear();
    };
    ui::CreateCustomWindow(*_windowFactory, {
                                                .Title = TextFieldData::GetText(TextId::ClearCacheQuestion),
                                                .Text = TextFieldData::GetText(TextId::ClearCacheConsequence),
                                                .Buttons = {{.Label = TextFieldData::GetText(TextId::Yes),
                                                             .MainButton = true,
                                                             .DestructiveButton = true,
                                                             .OnClick = clear},
                                                            {.Label = TextFieldData::GetText(TextId::Cancel)}},
                                            });
}

void CacheManagerWindow::Clear()
{
    // Asked for first, so that it also follows a deletion that fails half-way; it happens in the next frame.
    _sceneLoader->ReloadScenes();
    // The toggles are read now, not when the question was asked.
    if (_catalogsToggle->IsOn())
        _bundles->ClearLocalCachedCatalogs();
    if (_librariesToggle->IsOn()) {
        _libraryLoader->ClearLocalCachedLibs();
        // The course lists have no toggle of their own and go with the libraries.
        _coursesListProvider->ClearLocalCachedCoursesList();
    }
}

CacheManagerWindow* CreateCacheManagerWindow(ui::WindowFactory& factory)
{
    return factory.Create<CacheManagerWindow>({"content/cache/CacheManagerWindowTemplate.qml"});
}

} // namespace movra::content
