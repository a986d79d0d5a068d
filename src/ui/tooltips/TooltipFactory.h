#pragma once

#include "ui/tooltips/Tooltip.h"

#include <QPointer>

namespace movra {
class Stage;
}

namespace movra::ui {

/// Makes the tooltips, of which there is one at most.
class TooltipFactory
{
public:
    TooltipFactory(Stage& stage, Context& services) : _stage(stage), _services(services) {}
    ~TooltipFactory();

    Tooltip* CreateTooltip(const QString& message);

private:
    Stage& _stage;
    Context& _services;
    QPointer<Tooltip> _activeTooltip;
};

} // namespace movra::ui
