#pragma once

#include "ui/windows/WindowFactory.h"

#include <functional>
#include <vector>

namespace movra::ui {

/// One button of a message box.
struct CustomWindowButtonData
{
    QString Label{};
    bool MainButton = false;
    /// Wins over `MainButton`.
    bool DestructiveButton = false;
    /// Runs before the box closes; when it throws, the box stays open.
    std::function<void()> OnClick{};
};

/// The request for a message box. Its actions may run late: what they capture must be guarded, as by a `QPointer`.
struct CustomWindowData
{
    QString Title{};
    QString Text{};
    std::vector<CustomWindowButtonData> Buttons{};
    /// Runs whenever the box closes, whatever closed it.
    std::function<void()> OnCloseEvent{};
    std::function<void()> OnOutsideClickEvent{};
    bool CloseOnOutsideClick = false;
    bool HasCloseButton = false;
};

/// The message box: a title, a text and a row of buttons.
class CustomWindow : public Window<CustomWindowData>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY Changed)
    Q_PROPERTY(QString text READ Text NOTIFY Changed)
    Q_PROPERTY(bool closable READ IsClosable NOTIFY Changed)
    Q_PROPERTY(QQuickItem* buttonRow MEMBER _buttonRow)

public:
    QString Title() const { return Data() ? Data()->Title : QString(); }
    QString Text() const { return Data() ? Data()->Text : QString(); }
    bool IsClosable() const { return Data() && Data()->HasCloseButton; }

protected:
    void Init() override;
    void OutsideClick() override;

private:
    QPointer<QQuickItem> _buttonRow;
};

/// A button of a message box.
class CustomWindowButtonView : public View<CustomWindowButtonData>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ Label NOTIFY Changed)
    Q_PROPERTY(movra::ui::Button::Kind kind READ Kind NOTIFY Changed)
    Q_PROPERTY(movra::ui::Button* button MEMBER _button)

public:
    QString Label() const { return Data() ? Data()->Label : QString(); }
    Button::Kind Kind() const;
    Button* GetButton() const { return _button; }

protected:
    void Init() override { emit Changed(); }

private:
    QPointer<Button> _button;
};

/// Opens a message box above those that are open.
CustomWindow* CreateCustomWindow(WindowFactory& factory, CustomWindowData data);

} // namespace movra::ui
