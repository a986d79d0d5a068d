#pragma once

#include "ui/controls/InputField.h"
#include "ui/util/ComponentOn.h"

namespace movra::ui {

/// The error display of an input field: a red box and a message, with other controls disabled meanwhile.
/// Every field of the kit has one, as `field.error`.
class InputFieldError : public ComponentOn<InputField>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY Changed)
    Q_PROPERTY(QString message READ Message NOTIFY Changed)
    Q_PROPERTY(QColor color READ Color CONSTANT)
    Q_PROPERTY(bool resetAfterInputChange MEMBER ResetAfterInputChange)

public:
    /// Whether an edit ends the error; an owner that validates every edit itself clears this.
    bool ResetAfterInputChange = true;

    void ShowError(const QString& message, const QList<Selectable*>& itemsToDisable = {});
    void HideError() { SetErrorMode(false); }
    void SetErrorMode(bool error, const QList<Selectable*>& itemsToDisable = {});

    bool IsShown() const { return _shown; }
    const QString& Message() const { return _message; }
    static QColor Color() { return {230, 70, 70}; }

protected:
    void Awake() override;

private:
    bool _shown = false;
    QString _message;
    QList<QPointer<Selectable>> _disabledItems;
};

} // namespace movra::ui
