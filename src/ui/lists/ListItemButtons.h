#pragma once

#include "ui/controls/Button.h"
#include "ui/lists/ListView.h"

namespace movra::ui {

/// A button of a keyed row, which reports its clicks to the list by the row's key.
class ListItemButton : public Button
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(movra::ui::ListView* list MEMBER _list)
    Q_PROPERTY(int buttonId MEMBER _buttonId)

protected:
    using ListSignal = void (ListView::*)(int);

    explicit ListItemButton(ListSignal signal);

private:
    QPointer<ListView> _list;
    int _buttonId = -1;
};

/// The caption of a row.
class ListItemTextButton : public ListItemButton
{
    Q_OBJECT
    QML_ELEMENT

public:
    ListItemTextButton() : ListItemButton(&ListView::MainButtonsClicked) {}
};

/// The icon at the end of a row.
class ListItemIconButton : public ListItemButton
{
    Q_OBJECT
    QML_ELEMENT

public:
    ListItemIconButton() : ListItemButton(&ListView::AdditionalButtonsClicked) {}
};

} // namespace movra::ui
