/*
 * Shows the console's messages in a list that is brought up to date once a frame. The row model
 * keeps its own count of the rows it has announced, and CatchUp announces the difference to the
 * console's count.
 */
#include "ui/console/ConsoleWindow.h"

#include "core/console/Console.h"

namespace movra::ui {

using core::Console;

void MessageRows::Attach(Console& console)
{
    _console = &console;
    connect(&console, &Console::OnReprinted, this, [this] {
        beginResetModel();
        // From zero, the next CatchUp inserts all displayed messages anew.
        _count = 0;
        endResetModel();
    });
    connect(&console.Options(), &core::Config::OnVisualChanged, this, [this] {
        if (_count > 0)
            emit dataChanged(index(0), index(_count - 1));
    });
}

bool MessageRows::CatchUp()
{
    const int count = _console->DisplayedCount();
    if (count == _count)
        return false;
    // The last row is inclusive: going from 3 rows to 5 inserts rows 3 to 4.
    beginInsertRows({}, _count, count - 1);
    _count = count;
    endInsertRows();
    return true;
}

QVariant MessageRows::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= _console->DisplayedCount())
        return QString();
    return _console->Displayed(index.row()).ToString(_console->Options().Parts());
}

void ConsoleWindow::Inject(Console& console)
{
    _console = &console;
    _rows.Attach(console);
}

void ConsoleWindow::Awake()
{
    connect(_clear, &Button::Clicked, _console, &Console::Clear);
    connect(_close, &Button::Clicked, this, [this] { _console->Open(false); });
}

void ConsoleWindow::LateTick()
{
    // Read before CatchUp, since new rows would move the end away from the view.
    const bool isAtNewest = _rows.rowCount() == 0 || _list->property("atYEnd").toBool();
    if (_rows.CatchUp() && isAtNewest)
        QMetaObject::invokeMethod(_list, "positionViewAtEnd");
}

} // namespace movra::ui
