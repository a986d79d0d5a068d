#pragma once

#include "ui/windows/WindowFactory.h"

namespace movra::ui {

/// Darkens everything behind the topmost window. The shadow lies among the windows and takes no input.
class WindowBackgroundShadow : public QObject
{
    Q_OBJECT

public:
    WindowBackgroundShadow(Stage& stage, Context& services, WindowFactory& windowFactory);

    QQuickItem* Shadow() const { return _shadow; }

private:
    void UpdateBlocker();

    WindowFactory& _windowFactory;
    QPointer<QQuickItem> _shadow;
};

} // namespace movra::ui
