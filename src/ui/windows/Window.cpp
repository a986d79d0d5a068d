/*
 * Takes a window from opening to destruction. Open fills the layer, puts a full-size button behind
 * the window, takes the focus and starts filtering the key events of the Qt window. Close raises
 * OnClose first and then destroys the window, at once or after the closing tweens. The close
 * button and a scene change both end in Close, while a click on the blocker only reaches the
 * OutsideClick hook.
 */
#include "ui/windows/Window.h"

#include "platform/runtime/Async.h"
#include "platform/runtime/Ownership.h"
#include "ui/util/Canvas.h"
#include "ui/util/PropertyTween.h"

#include <QCursor>
#include <QQuickWindow>

namespace movra::ui {

namespace {

constexpr double OpenAnimationTime = 0.25;
constexpr double CloseAnimationTime = 0.1;
constexpr double SmallScale = 0.85;

/// The invisible button behind a window.
class OutsideClickListener : public Button
{
public:
    OutsideClickListener()
    {
        setActiveFocusOnTab(false);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

} // namespace

void WindowBase::Open(QQuickItem& layer)
{
    Canvas::Fill(*this, layer);
    CreateOutsideClickListener(layer);
    if (_animateWindow) {
        setScale(SmallScale);
        TweenProperty(*this, "scale", 1.0, OpenAnimationTime);
    }
    // An item inside the window that already has the focus, such as a text field, keeps it.
    if (window() && !isAncestorOf(window()->activeFocusItem()))
        forceActiveFocus();
    if (window())
        window()->installEventFilter(this);
}

void WindowBase::CreateOutsideClickListener(QQuickItem& layer)
{
    _blocker = new OutsideClickListener;
    _blocker->setObjectName(objectName() + "(Blocker)");
    // The window owns the blocker, so both are deleted together, but on screen they are siblings
    // in the layer, as stackBefore requires.
    _blocker->setParent(this);
    _blocker->setParentItem(&layer);
    _blocker->stackBefore(this);
    Canvas::Fill(*_blocker, layer);
    connect(_blocker, &Button::Clicked, this, [this] {
        forceActiveFocus();
        emit OnOutsideClick();
        OutsideClick();
    });
}

void WindowBase::SetCloseButton(Button* button)
{
    if (_closeButton)
        _closeButton->disconnect(this);
    _closeButton = button;
    if (button) {
        connect(button, &Button::Clicked, this, [this] {
            emit OnCloseClick();
            Close();
        });
    }
    emit CloseButtonChanged();
}

void WindowBase::SceneStartLoading()
{
    if (_closeOnSceneChange && !_closing)
        Close();
}

// Tab must not lead to the controls that the blocker keeps from the pointer.
bool WindowBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const auto* focused = window()->activeFocusItem();
        // The root content item counts as ours too, so that Tab leads back inside when no control
        // holds the focus.
        const bool focusIsOurs = focused == this || isAncestorOf(focused) || focused == window()->contentItem();
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && focusIsOurs && !_closing) {
            MoveFocusInside(key == Qt::Key_Tab);
            return true;
        }
    }
    return Widget::eventFilter(watched, event);
}

void WindowBase::MoveFocusInside(bool forward)
{
    // The focus chain is a ring. Remembering the visited items ends the walk when the window has
    // nothing to focus; the focus then stays where it is.
    QSet<QQuickItem*> seen;
    auto* next = window()->activeFocusItem();
    do {
        seen.insert(next);
        next = next->nextItemInFocusChain(forward);
    } while (next && !isAncestorOf(next) && !seen.contains(next));
    if (isAncestorOf(next))
        next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void WindowBase::Close()
{
    // Set before the signal, so that listeners, and the factory after them, already see IsClosing
    // as true.
    _closing = true;
    emit OnClose();
    if (!_animateWindow) {
        Destroy(this);
        return;
    }
    setScale(1);
    TweenProperty(*this, "scale", SmallScale, CloseAnimationTime);
    TweenProperty(*this, "opacity", 0.0, CloseAnimationTime);
    Spawn(this, DelayCloseBy(CloseAnimationTime));
}

Task<> WindowBase::DelayCloseBy(double seconds)
{
    co_await Delay(seconds);
    Destroy(this);
}

} // namespace movra::ui
