#pragma once

#include "ui/controls/Panel.h"

#include <optional>

namespace movra::classroom {

/// A panel that slides down by its own height to hide, and that the user can drag. It starts hidden.
class DraggableArea : public ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    /// How much of its height it has moved down, from 0 to 1; the template places it by this.
    Q_PROPERTY(double lowered MEMBER _lowered NOTIFY Changed)

public:
    void Show() { _target = 0; }
    void Hide(bool immediately = false);

signals:
    /// At the end of a drag: whether the panel stays.
    void OnActiveEvent(bool isShown);

protected:
    void Tick() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetLowered(double lowered);

    double _lowered = 1;
    /// Set while it slides.
    std::optional<double> _target;
    /// Where in the panel the pointer holds it.
    double _grip = 0;
};

} // namespace movra::classroom
