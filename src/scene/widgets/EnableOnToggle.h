#pragma once

#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"

namespace movra::scene {

/// Shows `target` while its toggle is on.
class EnableOnToggle : public ui::ComponentOn<ui::Toggle>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER _target)

private:
    void Start() override { connect(&Own(), &ui::Toggle::ValueChanged, _target, &QQuickItem::setVisible); }

    QQuickItem* _target = nullptr;
};

} // namespace movra::scene
