#pragma once

#include "platform/system/IUrlOpener.h"
#include "ui/controls/Button.h"
#include "ui/controls/Scrollbar.h"
#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"
#include "ui/util/ObjectList.h"

namespace movra::ui {

/// A component that acts on each click of the button that it is declared in.
class ButtonAction : public ComponentOn<Button>
{
protected:
    virtual void Clicked() = 0;

    void Awake() override { connect(&Own(), &Button::Clicked, this, &ButtonAction::Clicked); }
};

/// Destroys `content`.
class ButtonClose : public ButtonAction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER _content)

    void Clicked() override;

    QPointer<QQuickItem> _content;
};

/// Switches the left toggle off when it is on, and otherwise the right one.
class ButtonDoubleToggle : public ButtonAction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Toggle* toggleLeft MEMBER _toggleLeft)
    Q_PROPERTY(movra::ui::Toggle* toggleRight MEMBER _toggleRight)

    void Clicked() override { (_toggleLeft->IsOn() ? _toggleLeft : _toggleRight)->SetIsOn(false); }

    QPointer<Toggle> _toggleLeft;
    QPointer<Toggle> _toggleRight;
};

/// Sets a scrollbar to `value`.
class ButtonScrollbar : public ButtonAction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Scrollbar* scrollbar MEMBER _scrollbar)
    Q_PROPERTY(double value MEMBER _value)

    void Clicked() override { _scrollbar->SetValue(_value); }

    QPointer<Scrollbar> _scrollbar;
    double _value = 0;
};

/// Flips `toggle`.
class ButtonToggle : public ButtonAction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER _toggle)

    void Clicked() override;

    QPointer<Toggle> _toggle;
};

/// `ButtonToggle` under the name used for the close buttons of panels.
class ClickToggle : public ButtonToggle
{
    Q_OBJECT
    QML_ELEMENT
};

/// Hides `content`, or with `reverse` shows it.
class ClickDisable : public ButtonAction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> content READ Content)
    Q_PROPERTY(bool reverse MEMBER _reverse)

    void Clicked() override { _content.SetVisible(_reverse); }
    QQmlListProperty<QQuickItem> Content() { return _content.Property(this); }

    ObjectList<QQuickItem> _content;
    bool _reverse = false;
};

/// Opens `url` in the user's browser.
class SiteButton : public ButtonAction
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ButtonAction)
    Q_PROPERTY(QString url MEMBER _url)

public:
    void Inject(IUrlOpener& urlOpener) { _urlOpener = &urlOpener; }

private:
    void Clicked() override { _urlOpener->Open(QUrl(_url)); }

    IUrlOpener* _urlOpener = nullptr;
    QString _url;
};

} // namespace movra::ui
