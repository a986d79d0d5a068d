#pragma once

#include "ui/controls/Toggle.h"

namespace movra::scene {

/// A feature's toggle in the left toolbar and the one in the right.
class DoubleToggle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Toggle* left MEMBER Left NOTIFY Changed)
    Q_PROPERTY(movra::ui::Toggle* right MEMBER Right NOTIFY Changed)

public:
    ui::Toggle* Left = nullptr;
    ui::Toggle* Right = nullptr;

signals:
    void Changed();
};

} // namespace movra::scene
