#pragma once

#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"
#include "ui/util/ObjectList.h"

namespace movra::ui {

/// A component that acts on a press outside its item and its `relatedItems`.
class OutsideClickComponent : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlListProperty<QQuickItem> relatedItems READ RelatedItems)

public:
    void AddRelatedItems(const QList<QQuickItem*>& items);

protected:
    virtual void ClickedOutside() = 0;

    void Tick() override;

private:
    QQmlListProperty<QQuickItem> RelatedItems() { return _relatedItems.Property(this); }

    ObjectList<QQuickItem> _relatedItems;
};

/// Hides its item, or with `destroyInstead` destroys it.
class OutsideClickDisable : public OutsideClickComponent
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool destroyInstead MEMBER _destroyInstead)

    void ClickedOutside() override;

    bool _destroyInstead = false;
};

/// Flips `toggle`; with `toggleOffOnly` only from on to off.
class OutsideClickToggle : public OutsideClickComponent
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER _toggle)
    Q_PROPERTY(bool toggleOffOnly MEMBER _toggleOffOnly)

    void ClickedOutside() override;

    QPointer<Toggle> _toggle;
    bool _toggleOffOnly = false;
};

} // namespace movra::ui
