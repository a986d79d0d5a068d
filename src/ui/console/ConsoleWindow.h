#pragma once

#include "ui/controls/Button.h"

#include <QAbstractListModel>
#include <QPointer>

namespace movra::core {
class Console;
}

namespace movra::ui {

/// The console's displayed messages as rows of markup. It takes new ones in when asked, so a burst costs one update.
class MessageRows : public QAbstractListModel
{
public:
    void Attach(core::Console& console);
    /// False when there was nothing new.
    bool CatchUp();

    int rowCount(const QModelIndex& = {}) const override { return _count; }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    core::Console* _console = nullptr;
    int _count = 0;
};

/// The console's window. Its list makes rows only for what is in view, and follows new messages unless the user has
/// scrolled back.
class ConsoleWindow : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(QAbstractListModel* rows READ Rows CONSTANT)
    Q_PROPERTY(QQuickItem* list MEMBER _list)
    Q_PROPERTY(movra::ui::Button* clear MEMBER _clear)
    Q_PROPERTY(movra::ui::Button* close MEMBER _close)

public:
    void Inject(core::Console& console);
    QAbstractListModel* Rows() { return &_rows; }

protected:
    void Awake() override;
    void LateTick() override;

private:
    core::Console* _console = nullptr;
    MessageRows _rows;
    QPointer<QQuickItem> _list;
    QPointer<Button> _clear;
    QPointer<Button> _close;
};

} // namespace movra::ui
