#pragma once

#include "platform/stage/Widget.h"
#include "ui/controls/Toggle.h"

namespace movra::scene {

class ModeStarter;

/// Picks the rig's flat background with one toggle for each picture. It looks for the rig whenever it is shown.
class BackgroundSwitcher : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    /// Holds the toggles, in the order of `swatches`.
    Q_PROPERTY(QQuickItem* toggleRow MEMBER _toggleRow)
    /// Each has the `centre` and `edge` colour of a picture.
    Q_PROPERTY(QVariantList swatches READ Swatches CONSTANT)
    /// The course shows a flat background, not a location.
    Q_PROPERTY(bool available MEMBER _available NOTIFY Changed)

public:
    void Inject(ModeStarter& modeStarter);
    void ChangeBgColor(int id);

private:
    void OnEnable() override;
    void OnDisable() override;

    static QVariantList Swatches();
    QList<ui::Toggle*> Toggles() const;

    QQuickItem* _toggleRow = nullptr;
    bool _available = false;
};

} // namespace movra::scene
