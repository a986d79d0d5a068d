/*
 * Moves favourites that were stored without an owner to a user. After the first catalogue load the
 * old file is read, and a window asks for an e-mail address if it holds any ids. Confirming
 * activates that user and then adds the ids to CourseFavorites; declining deletes the file.
 */
#include "catalog/favorites/FavoritesIntegration.h"

#include "catalog/favorites/CourseFavorites.h"
#include "catalog/menu/CatalogEvents.h"
#include "core/files/IDirectoryPath.h"
#include "platform/json/Json.h"
#include "platform/system/Files.h"
#include "ui/profiles/Personalization.h"

namespace movra::catalog {

void FavoritesIntegrationWindow::Start()
{
    const auto validate = [this] { _confirm->SetInteractable(_email->IsValueValid()); };
    // TextChanged comes with edits only, so the initial state of the button has to be set here.
    validate();
    connect(&_email->Field(), &ui::InputField::TextChanged, this, validate);
    connect(_confirm, &ui::Button::Clicked, this, &FavoritesIntegrationWindow::Confirm);
    connect(_decline, &ui::Button::Clicked, this, [this] {
        emit OnDecline();
        Close();
    });
}

void FavoritesIntegrationWindow::Confirm()
{
    // A second click while the window closes must not confirm again.
    if (IsClosing())
        return;
    Guarded([this] {
        _email->SaveAsActive();
        // The field activates a new address only, and stores it in lower case.
        ui::Personalization::ChangeActiveUser(_email->GetValue().toLower());
        // Emitted after the change of user, because Adopt adds to the favourites of whoever is
        // active at that moment.
        emit OnConfirm();
    });
    Close();
}

FavoritesIntegrationWindow* CreateFavoritesIntegrationWindow(ui::WindowFactory& factory, FavoritesIntegrationData data)
{
    return factory.Create<FavoritesIntegrationWindow>({"catalog/favorites/FavoritesIntegrationTemplate.qml"},
                                                      std::make_shared<FavoritesIntegrationData>(data));
}

void FavoritesIntegration::Inject(ui::WindowFactory& windowFactory, CourseFavorites& favorites,
                                  core::IDirectoryPath& directoryPath)
{
    _windowFactory = &windowFactory;
    _favorites = &favorites;
    _legacyFile = directoryPath.Data() + "/FavoriteCourses.json";
}

void FavoritesIntegration::Start()
{
    // Later loads of the catalogue do not ask again.
    connect(&CatalogEvents::Instance(), &CatalogEvents::OnLoad, this, &FavoritesIntegration::Integrate,
            Qt::SingleShotConnection);
}

void FavoritesIntegration::Integrate()
{
    QList<int> ids;
    try {
        ids = FromJson<QList<int>>(ParseJson(ReadFile(_legacyFile)));
    } catch (const Error&) {
        // A file that is missing or cannot be parsed leaves nothing to offer, so this ends
        // silently.
        return;
    }
    if (ids.isEmpty())
        return;

    const auto* window = CreateFavoritesIntegrationWindow(*_windowFactory, {int(ids.size())});
    // The ids are captured by value, since the answer comes after this function has returned.
    connect(window, &FavoritesIntegrationWindow::OnConfirm, this, [this, ids] { Guarded([&] { Adopt(ids); }); });
    connect(window, &FavoritesIntegrationWindow::OnDecline, this, [this] { QFile::remove(_legacyFile); });
}

void FavoritesIntegration::Adopt(const QList<int>& ids)
{
    for (const int id : ids)
        _favorites->AddToFavorites(id);
    // Reached when every id has been added. If saving the third of three throws, the file stays
    // for another attempt, in which AddToFavorites skips the two already stored.
    QFile::remove(_legacyFile);
    emit CatalogEvents::Instance().FavoritesIntegrated();
}

} // namespace movra::catalog
