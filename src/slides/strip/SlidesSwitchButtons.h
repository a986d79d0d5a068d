/*
 * Offers QML two lists of buttons and a text with the current position. Clicks are connected only
 * in PresentationOpened, so a button has to be in its list by then to have an effect.
 */
#pragma once

#include "platform/stage/Component.h"
#include "slides/editor/OfPresentation.h"
#include "ui/controls/Button.h"
#include "ui/util/ObjectList.h"

namespace movra::slides {

/// Makes buttons step through the slides, round both ends.
class SlidesSwitchButtons : public OfPresentation<Component>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<movra::ui::Button> nextButtons READ NextButtons)
    Q_PROPERTY(QQmlListProperty<movra::ui::Button> previousButtons READ PreviousButtons)
    /// "2 / 5"
    Q_PROPERTY(QString position READ Position NOTIFY Changed)

    void PresentationOpened() override;
    // Empty as long as there is no presentation.
    QString Position() const;
    QQmlListProperty<ui::Button> NextButtons() { return _nextButtons.Property(this); }
    QQmlListProperty<ui::Button> PreviousButtons() { return _previousButtons.Property(this); }

    ui::ObjectList<ui::Button> _nextButtons;
    ui::ObjectList<ui::Button> _previousButtons;
};

} // namespace movra::slides
