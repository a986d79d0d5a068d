#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/Popup.h"

namespace movra::ui {

/// A control that opens a list of text options, one of which is chosen.
class Dropdown : public Selectable
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DropdownBase)
    Q_PROPERTY(QStringList options READ Options WRITE SetOptions NOTIFY OptionsChanged)
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY Changed)
    Q_PROPERTY(QString caption READ Caption NOTIFY Changed)
    Q_PROPERTY(bool open READ IsOpen NOTIFY OpenChanged)
    Q_PROPERTY(movra::ui::Popup* popup MEMBER _popup WRITE SetPopup)

public:
    using Selectable::Selectable;

    const QStringList& Options() const { return _options; }
    /// Keeps the chosen index where the new options have it, and never raises `ValueChanged`.
    void SetOptions(const QStringList& options);
    int Value() const { return _value; }
    /// Limits the index to the options, and raises `ValueChanged` when that differs from the old one.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    QString Caption() const { return _options.value(_value); }

    bool IsOpen() const { return _open; }
    void Show();
    void Hide();
    /// A click on a row.
    Q_INVOKABLE void Choose(int index);

signals:
    void ValueChanged(int index);
    void OptionsChanged();
    void OpenChanged();

protected:
    void Activate() override { Show(); }
    /// The rows of the open list.
    QList<Button*> Rows() const;
    virtual void ListOpened() {}
    virtual void ListClosing() {}

private:
    void Set(int index, bool notify);
    void SetPopup(Popup* popup);

    QStringList _options;
    int _value = 0;
    bool _open = false;
    QPointer<Popup> _popup;
};

} // namespace movra::ui
