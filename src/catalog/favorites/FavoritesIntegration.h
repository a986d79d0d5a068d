#pragma once

#include "ui/profiles/InputFieldEmail.h"
#include "ui/windows/WindowFactory.h"

namespace movra::core {
class IDirectoryPath;
}

namespace movra::catalog {

class CourseFavorites;

struct FavoritesIntegrationData
{
    int NumberOfVaforites = 0;
};

/// Asks whose the favourites of an older version are. Confirming makes that address the active user.
class FavoritesIntegrationWindow : public ui::Window<FavoritesIntegrationData>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Button* confirm MEMBER _confirm)
    Q_PROPERTY(movra::ui::Button* decline MEMBER _decline)
    Q_PROPERTY(movra::ui::InputFieldEmail* email MEMBER _email)
    Q_PROPERTY(int count READ Count NOTIFY Changed)

public:
    int Count() const { return Data() ? Data()->NumberOfVaforites : 0; }

signals:
    void OnConfirm();
    void OnDecline();

private:
    void Init() override { emit Changed(); }
    void Start() override;
    void Confirm();

    ui::Button* _confirm = nullptr;
    ui::Button* _decline = nullptr;
    ui::InputFieldEmail* _email = nullptr;
};

FavoritesIntegrationWindow* CreateFavoritesIntegrationWindow(ui::WindowFactory& factory, FavoritesIntegrationData data);

/// Once the catalogue has loaded, offers to move the favourites of an older version, which belong to nobody, to a user.
class FavoritesIntegration : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)

public:
    void Inject(ui::WindowFactory& windowFactory, CourseFavorites& favorites, core::IDirectoryPath& directoryPath);
    void Integrate();

private:
    void Start() override;
    void Adopt(const QList<int>& ids);

    ui::WindowFactory* _windowFactory = nullptr;
    CourseFavorites* _favorites = nullptr;
    QString _legacyFile;
};

} // namespace movra::catalog
