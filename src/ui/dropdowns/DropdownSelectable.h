#pragma once

#include "ui/controls/Dropdown.h"

#include <QColor>

namespace movra::ui {

/// The kit's dropdown: it announces opening and closing, is tinted while open and marks the chosen row.
class DropdownSelectable : public Dropdown
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY ColorChanged)

public:
    using Dropdown::Dropdown;

    void ChangeColor(const QColor& color);
    void HighlightActiveElement();
    void SelectFirstItem();
    /// The chosen row of the open list, or null.
    Button* GetActiveItem() const { return Rows().value(Value()); }

signals:
    void OnOpen();
    void OnClose();
    void ColorChanged();

protected:
    void PointerPressed(const QPointF&) override;
    void mouseUngrabEvent() override;
    void ListOpened() override;
    void ListClosing() override;

private:
    QColor _color = Qt::white;
};

} // namespace movra::ui
