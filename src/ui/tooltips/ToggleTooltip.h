/*
 * Declares the link between one toggle and the tooltip triggers listed in QML.
 */
#pragma once

#include "ui/controls/Toggle.h"
#include "ui/tooltips/TooltipTrigger.h"
#include "ui/util/ComponentOn.h"
#include "ui/util/ObjectList.h"

namespace movra::ui {

/// Changes the text of tooltips whenever its toggle changes.
class ToggleTooltip : public ComponentOn<Toggle>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<movra::ui::TooltipTrigger> tooltip READ Tooltips)
    Q_PROPERTY(int idOn MEMBER _idOn)
    Q_PROPERTY(int idOff MEMBER _idOff)

protected:
    void Start() override;

private:
    QQmlListProperty<TooltipTrigger> Tooltips() { return _tooltips.Property(this); }

    ObjectList<TooltipTrigger> _tooltips;
    // Sent as it stands, with no check for -1: if only `idOn` is set, switching off passes -1 to
    // the triggers.
    int _idOn = -1;
    int _idOff = -1;
};

} // namespace movra::ui
