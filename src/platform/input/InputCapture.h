#pragma once

#include "platform/input/Input.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <variant>

class QKeyEvent;
class QMouseEvent;
class QTouchEvent;
class QQuickItem;
class QQuickWindow;

namespace movra {

/// Watches a window's input events, without taking them, and turns them into the frames of `Input`.
/// A frame never hides a change: what would (a release in the frame of its press) waits for the next one.
class InputCapture : public QObject
{
public:
    /// `interfaceRoot` is the item that holds everything but the 3D view.
    InputCapture(QQuickWindow& window, QQuickItem& interfaceRoot);
    ~InputCapture() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct KeyChange
    {
        int Key;
        bool IsDown;
        bool IsLeftControl;
    };
    struct MouseMove
    {
        QPointF Position;
    };
    struct ButtonChange
    {
        Qt::MouseButton Button;
        bool IsDown;
        double Time;
        bool OnInterface;
    };
    struct Wheel
    {
        double Notches;
    };
    struct FocusLoss
    {
    };
    using Change = std::variant<KeyChange, MouseMove, ButtonChange, Wheel, Touch, FocusLoss>;

    void Advance();
    void Record(const QKeyEvent& event);
    void Record(const QMouseEvent& event);
    void Record(const QTouchEvent& event);
    bool IsPressOnInterface(QPointF screenPosition) const;
    QPointF ToScreen(QPointF windowPosition) const;

    /// Each answers false when the change has to wait for the next frame.
    static bool Apply(const KeyChange& change);
    static bool Apply(const MouseMove& change);
    static bool Apply(const ButtonChange& change);
    static bool Apply(const Wheel& change);
    static bool Apply(const Touch& change);
    static bool Apply(const FocusLoss& change);

    QPointer<QQuickWindow> _window;
    std::deque<Change> _changes;
    std::vector<Touch> _fingers;
};

} // namespace movra
