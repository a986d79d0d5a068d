#pragma once

#include "platform/stage/Stage.h"
#include "tests/platform/support/Time.h"

namespace movra::test {

/// A person in front of the window: finds what is on screen and sends real input events, with a frame after each.
/// Points are window pixels from the top left. Whatever cannot be found throws, which fails the test.
class User
{
public:
    /// Shows the window and waits until it has the focus.
    explicit User(Stage& stage);

    /// The visible items with that `objectName` or showing exactly that text, topmost first.
    QList<QQuickItem*> FindAll(const QString& nameOrText, QQuickItem* within = nullptr) const;
    bool Sees(const QString& nameOrText, QQuickItem* within = nullptr) const;
    /// The topmost of them, waiting for one to appear.
    QQuickItem* Find(const QString& nameOrText, QQuickItem* within = nullptr) const;
    void WaitUntilGone(const QString& nameOrText) const;

    /// The topmost item or component of a class that is on screen, or null.
    template <class T> T* Visible() const { return static_cast<T*>(VisibleOfClass(T::staticMetaObject)); }
    /// The same, waiting for one to appear.
    template <class T> T* Find() const { return static_cast<T*>(WaitForClass(T::staticMetaObject)); }

    /// Every text on screen, or inside one item, a line each.
    QString VisibleText(QQuickItem* within = nullptr) const;

    /// The middle of an item once layout and opening animations have let it come to rest.
    QPoint CentreOf(const QQuickItem* item) const;

    void Click(const QString& nameOrText) { Click(Find(nameOrText)); }
    void Click(const char* nameOrText) { Click(QString(nameOrText)); }
    void Click(const QQuickItem* item) { Click(CentreOf(item)); }
    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(QPoint point);
    /// A press that comes with the pointer, no frame after its move, as a quick hand or a pen does.
    void ClickOnArrival(QPoint point);
    void MoveTo(QPoint point);
    void Press(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void Release(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton, int steps = 8);
    /// Positive notches turn the wheel away from the user.
    void Scroll(QPoint point, int notches);

    void Type(const QString& text);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Modifier keys are the left-hand ones, and count for the mouse events while they are held.
    void KeyDown(Qt::Key key);
    void KeyUp(Qt::Key key);
    /// A key's press or release alone, with no frame after it, as it reaches the window in the middle of a frame.
    void KeyEvent(QEvent::Type type, Qt::Key key);

    /// Saves the window's picture as build/screens/<name>.png.
    QImage Screenshot(const QString& name) const;

private:
    QObject* VisibleOfClass(const QMetaObject& type) const;
    QObject* WaitForClass(const QMetaObject& type) const;
    void SendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void WaitFor(const std::function<bool()>& condition, const QString& what) const;

    Stage& _stage;
    Qt::KeyboardModifiers _held;
};

/// The colour of a card in a window's picture, read just inside its left edge at half its height, where no label of
/// the card stands.
QColor CardColour(const QImage& picture, const QQuickItem& card);

/// Whether `part` of what a text item shows runs from left to right on screen, as a path must in every language.
bool ReadsLeftToRight(const QQuickItem& label, const QString& part);

} // namespace movra::test
