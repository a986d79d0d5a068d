#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Widget.h"
#include "ui/controls/Toggle.h"

namespace movra::scene {

/// Picks the rig's flat background with one toggle for each picture. It looks for the rig whenever it is shown.
class BackgroundSwitcher : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    /// Holds the toggles, in the order of `swatches`.
    Q_PROPERTY(QQuickItem* toggleRow MEMBER _toggleRow)
    /// Each has the `centre` and `edge` colour of a picture.
    Q_PROPERTY(QVariantList swatches READ Swatches CONSTANT)
    /// The course shows a flat background, not a location.
    Q_PROPERTY(bool available MEMBER _available NOTIFY Changed)

public:
    void ChangeBgColor(int id);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Task<> CheckOnceTheRigIsWhole();
    void CheckAvailable();
    static QVariantList Swatches();
    QList<ui::Toggle*> Toggles() const;

    QQuickItem* _toggleRow = nullptr;
    bool _available = false;
};

} // namespace movra::scene
