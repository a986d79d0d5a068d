#pragma once

#include "platform/runtime/CallbackList.h"
#include "platform/stage/Widget.h"

// The joining app's small displays.
namespace movra::classroom {

/// A status line that clears itself ten seconds after its last message.
class StatusView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(StatusViewBase)
    Q_PROPERTY(QString message MEMBER _message NOTIFY Changed)
    Q_PROPERTY(bool isWarning MEMBER _isWarning NOTIFY Changed)

public:
    void SetSuccessMessage(const QString& text) { Show(text, false); }
    void SetWarningMessage(const QString& text) { Show(text, true); }
    void Clear();

private:
    void Show(const QString& text, bool isWarning);

    QString _message;
    bool _isWarning = false;
    Registration _clearing;
};

/// A number that goes up and down by one.
class CounterView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CounterViewBase)
    Q_PROPERTY(int number MEMBER _number NOTIFY Changed)

public:
    void Increment();
    void Decrement();

private:
    int _number = 0;
};

/// The two lines of a command button.
class CommandButtonView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CommandButtonViewBase)
    Q_PROPERTY(QString name MEMBER _name NOTIFY Changed)
    Q_PROPERTY(QString description MEMBER _description NOTIFY Changed)

public:
    void SetText(const QString& name, const QString& description);

private:
    QString _name;
    QString _description;
};

/// A log on the screen.
class BuildLogger : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BuildLoggerBase)
    Q_PROPERTY(QString lines MEMBER _lines NOTIFY Changed)

public:
    void AddText(const QString& text);

private:
    QString _lines;
};

} // namespace movra::classroom
