#pragma once

#include "ui/controls/Button.h"
#include "ui/util/ComponentOn.h"

namespace movra::ui {
class WindowFactory;
}

namespace movra::scene {

/// Makes its button open the cache window, which needs the internet to fetch again what it clears.
class ClearCacheButton : public ui::ComponentOn<ui::Button>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)

public:
    void Inject(ui::WindowFactory& windowFactory) { _windowFactory = &windowFactory; }

private:
    void Awake() override;
    void OnClick();

    ui::WindowFactory* _windowFactory = nullptr;
};

} // namespace movra::scene
