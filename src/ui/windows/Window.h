#pragma once

#include "platform/runtime/Task.h"
#include "ui/controls/Button.h"
#include "ui/windows/View.h"

#include <QPointer>

namespace movra::ui {

/// What all windows share, and the handle that the factory and its listeners hold of one.
///
/// A window is as large as the canvas but takes no input itself: what misses its content lands on the blocker behind it
/// and counts as an outside click.
class WindowBase : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Windows derive from Window<T>")
    Q_PROPERTY(movra::ui::Button* closeButton MEMBER _closeButton WRITE SetCloseButton NOTIFY CloseButtonChanged)

public:
    using Widget::Widget;

    /// May be called again while the window is closing, and then raises `OnClose` again.
    Q_INVOKABLE virtual void Close();
    bool IsClosing() const { return _closing; }
    /// Whether an Escape pressed while the focus is inside closes it, instead of doing what Escape does elsewhere.
    virtual bool ClosesOnEscape() const { return false; }
    QQuickItem* Blocker() const { return _blocker; }

signals:
    /// At the very start of closing.
    void OnClose();
    void OnCloseClick();
    void OnOutsideClick();
    void CloseButtonChanged();

protected:
    /// Runs after `OnOutsideClick`; a window that closes on such a click calls `Close` here.
    virtual void OutsideClick() {}

    bool eventFilter(QObject* watched, QEvent* event) override;

    /// To be cleared in the constructor.
    bool _closeOnSceneChange = true;
    bool _animateWindow = true;

private:
    friend class WindowFactory;

    /// Takes its place on top of `layer`, above a blocker of its own.
    void Open(QQuickItem& layer);
    void CreateOutsideClickListener(QQuickItem& layer);
    void SetCloseButton(Button* button);
    void SceneStartLoading();
    void MoveFocusInside(bool forward);
    Task<> DelayCloseBy(double seconds);

    QPointer<Button> _closeButton;
    QPointer<Button> _blocker;
    bool _closing = false;
};

using IWindow = WindowBase;

/// A window that shows a record of type `T`. Only `WindowFactory` makes windows.
template <class T = NoData> using Window = View<T, WindowBase>;

} // namespace movra::ui
