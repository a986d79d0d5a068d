/*
 * Plays the user by walking the item tree in paint order and by sending input through Qt Test and
 * Qt's own key entry point. Lookups by name, text or class share one walk of the visible items,
 * and waits for a condition go through WaitFor, which saves a picture and throws when time is up.
 * Pressed modifier keys are kept in `_held`, which goes along with later mouse, wheel and key
 * events, though not with typed text.
 */
#include "tests/platform/support/User.h"

#include <QDir>
#include <QGlyphRun>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

namespace movra::test {

namespace {

/// The visible items below `item` in the order in which they are painted.
void CollectVisible(QQuickItem* item, QList<QQuickItem*>& items)
{
    // An invisible or fully transparent item hides its children too, so the whole branch is left
    // out.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    items.append(item);
    QList<QQuickItem*> children = item->childItems();
    // The sort is stable because siblings of equal z are painted in the order of their parent's
    // list.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        CollectVisible(child, items);
}

QList<QQuickItem*> VisibleItems(const Stage& stage, QQuickItem* within)
{
    QList<QQuickItem*> items;
    CollectVisible(within ? within : stage.Canvas(), items);
    return items;
}

// Gives an empty text for an item that shows none, which VisibleText then drops.
QString ShownText(const QQuickItem* item)
{
    // The marks that keep a path or a number left to right in Arabic cannot be seen.
    static const QRegularExpression marks("[\\x{200e}\\x{2066}\\x{2069}]");
    // A label with markup tells what can be read of it.
    if (const QVariant plain = item->property("plainText"); plain.isValid())
        return plain.toString().remove(marks);
    // The classes are asked for by name, as Qt keeps their headers private. Derived classes match
    // as well.
    const bool showsText =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    return showsText ? item->property("text").toString().remove(marks) : QString();
}

// Gives no modifier for other keys, so KeyDown with a letter leaves `_held` as it was.
Qt::KeyboardModifiers ModifierOf(int key)
{
    switch (key) {
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    default:
        return {};
    }
}

QString TextOf(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Up to the tilde, Qt's key codes equal character codes: Key_A is 0x41, 'A', which becomes "a"
    // without Shift. Keys above it, such as Return, carry no text here, nor does a key pressed
    // with Control.
    if (key > Qt::Key_AsciiTilde || (modifiers & Qt::ControlModifier))
        return {};
    return modifiers & Qt::ShiftModifier ? QChar(key) : QChar(key).toLower();
}

} // namespace

User::User(Stage& stage) : _stage(stage)
{
    QQuickWindow& window = stage.Window();
    if (!window.isVisible())
        window.show();
    // The window system answers later, so being on screen and having the focus are each waited
    // for.
    WaitFor([&] { return window.isExposed(); }, "the window");
    window.requestActivate();
    WaitFor([&] { return window.isActive(); }, "the focus");
}

void User::WaitFor(const std::function<bool()>& condition, const QString& what) const
{
    if (RunUntil(condition, 30s))
        return;
    // The picture comes before the throw, while the screen still shows what the wait ended on.
    Screenshot("failure");
    throw std::logic_error(
        ("Waited in vain for " + what + ". On screen: " + VisibleText().replace('\n', " | ")).toStdString());
}

QList<QQuickItem*> User::FindAll(const QString& nameOrText, QQuickItem* within) const
{
    QList<QQuickItem*> found;
    for (QQuickItem* item : VisibleItems(_stage, within)) {
        // Prepending turns the paint order round, so the item painted last, the topmost, comes
        // first.
        if (item->objectName() == nameOrText || ShownText(item) == nameOrText)
            found.prepend(item);
    }
    return found;
}

bool User::Sees(const QString& nameOrText, QQuickItem* within) const
{
    return !FindAll(nameOrText, within).isEmpty();
}

QQuickItem* User::Find(const QString& nameOrText, QQuickItem* within) const
{
    WaitFor([&] { return Sees(nameOrText, within); }, '"' + nameOrText + '"');
    // No frame runs between the wait's last look and this lookup, so the list still holds an item.
    return FindAll(nameOrText, within).first();
}

void User::WaitUntilGone(const QString& nameOrText) const
{
    WaitFor([&] { return !Sees(nameOrText); }, '"' + nameOrText + "\" to go");
}

QObject* User::VisibleOfClass(const QMetaObject& type) const
{
    QObject* topmost = nullptr;
    for (QQuickItem* item : VisibleItems(_stage, nullptr)) {
        // Components hang below an item as plain objects and are not in the list of visible items.
        // Child items are skipped here, since they have their own turn if visible. Each match
        // replaces the one before, so the last painted wins, and an item wins over its own
        // components.
        for (QObject* child : item->children()) {
            if (!qobject_cast<QQuickItem*>(child) && type.cast(child))
                topmost = child;
        }
        if (type.cast(item))
            topmost = item;
    }
    return topmost;
}

QObject* User::WaitForClass(const QMetaObject& type) const
{
    WaitFor([&] { return VisibleOfClass(type) != nullptr; }, type.className());
    return VisibleOfClass(type);
}

QString User::VisibleText(QQuickItem* within) const
{
    QStringList texts;
    for (const QQuickItem* item : VisibleItems(_stage, within))
        texts.append(ShownText(item));
    texts.removeAll(QString());
    return texts.join('\n');
}

QPoint User::CentreOf(const QQuickItem* item) const
{
    // Advance below delivers deferred deletes, which may destroy the item between two readings.
    const QPointer<const QQuickItem> alive(item);
    QPointF centre(-1, -1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Rows, columns and layouts place their children only when the window is about to be drawn.
        for (QQuickItem* visible : VisibleItems(_stage, nullptr))
            visible->ensurePolished();
        if (!alive)
            throw std::logic_error("The item is gone");
        const QPointF now = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // The centre is at rest once two readings three frames apart agree. The exchange stores
        // the new reading and compares the former one. After 100 rounds, 5 s on the clocks, the
        // last reading is taken as it is.
        if (std::exchange(centre, now) == now)
            break;
        Advance(3 * FRAME);
    }
    return centre.toPoint();
}

void User::Click(QPoint point, Qt::MouseButton button)
{
    Press(point, button);
    Release(point, button);
}

void User::DoubleClick(QPoint point)
{
    Click(point);
    // Qt Test lets this much time pass after each release, so that two clicks never count as a double one.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    Click(point);
}

void User::ClickOnArrival(QPoint point)
{
    QTest::mouseEvent(QTest::MouseMove, &_stage.Window(), Qt::NoButton, _held, point, 16);
    QTest::mousePress(&_stage.Window(), Qt::LeftButton, _held, point);
    Frames();
    Release(point);
}

void User::MoveTo(QPoint point)
{
    QTest::mouseEvent(QTest::MouseMove, &_stage.Window(), Qt::NoButton, _held, point, 16);
    Frames();
}

void User::Press(QPoint point, Qt::MouseButton button)
{
    // Moving first gives hover effects a frame before the button goes down.
    MoveTo(point);
    QTest::mousePress(&_stage.Window(), button, _held, point);
    Frames();
}

void User::Release(QPoint point, Qt::MouseButton button)
{
    QTest::mouseRelease(&_stage.Window(), button, _held, point);
    Frames();
}

void User::Drag(QPoint from, QPoint to, Qt::MouseButton button, int steps)
{
    Press(from, button);
    // Multiplying before dividing makes the last step land exactly on `to`. A drag of 320 px in 8
    // steps moves 40 px a frame.
    for (int step = 1; step <= steps; ++step)
        MoveTo(from + (to - from) * step / steps);
    Release(to, button);
}

void User::Scroll(QPoint point, int notches)
{
    MoveTo(point);
    // Qt counts 120 units of angle for one notch of a common wheel.
    QWheelEvent event(point, _stage.Window().mapToGlobal(point), {}, QPoint(0, 120 * notches), Qt::NoButton, _held,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&_stage.Window(), &event);
    Frames();
}

void User::SendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // The key enters where Qt takes keys from the platform, rather than going straight to an item.
    qt_handleKeyEvent(&_stage.Window(), type, key, modifiers, text);
    Frames();
}

void User::Type(const QString& text)
{
    for (const QChar letter : text) {
        // A letter's key code is that of its capital, so "a" goes out as Key_A with the text "a".
        // Press and release share one frame, and the case is in the text alone, without Shift.
        const int key = letter == '\n' ? int(Qt::Key_Return) : int(letter.toUpper().unicode());
        qt_handleKeyEvent(&_stage.Window(), QEvent::KeyPress, key, {}, letter);
        SendKey(QEvent::KeyRelease, key, {}, letter);
    }
}

void User::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
        SendKey(type, key, modifiers | _held, TextOf(key, modifiers | _held));
}

void User::KeyDown(Qt::Key key)
{
    // The modifier is set before the press and, in KeyUp, cleared before the release. Pressing
    // Control thus carries ControlModifier and releasing it does not.
    _held |= ModifierOf(key);
    SendKey(QEvent::KeyPress, key, _held, TextOf(key, _held));
}

void User::KeyUp(Qt::Key key)
{
    _held &= ~ModifierOf(key);
    SendKey(QEvent::KeyRelease, key, _held, TextOf(key, _held));
}

void User::KeyEvent(QEvent::Type type, Qt::Key key)
{
    qt_handleKeyEvent(&_stage.Window(), type, key, _held, TextOf(key, _held));
}

QImage User::Screenshot(const QString& name) const
{
    // Saving an image does not create missing folders.
    QDir().mkpath(BuildPath("../screens"));
    QImage picture = _stage.Grab();
    picture.save(BuildPath("../screens/" + name + ".png"));
    return picture;
}

QColor CardColour(const QImage& picture, const QQuickItem& card)
{
    // Scene coordinates serve as pixels of the picture: a card whose left edge is at 100 and which
    // spans 200 to 240 in height is read at (106, 220).
    const QRectF rect = card.mapRectToScene(card.boundingRect());
    return picture.pixelColor(QPointF(rect.left() + 6, rect.center().y()).toPoint());
}

bool ReadsLeftToRight(const QQuickItem& label, const QString& part)
{
    // A label with markup is laid out as its plain text, whose first letter sets the direction of its lines.
    const QVariant plain = label.property("plainText");
    const QString text = (plain.isValid() ? plain : label.property("text")).toString();
    const qsizetype start = text.indexOf(part);
    // Comparing the first letter with the last takes at least two. A part that is not in the text
    // counts as false.
    if (start < 0 || part.size() < 2)
        return false;
    QTextLayout layout(text, label.property("font").value<QFont>());
    QTextOption option;
    // Without wrapping, all letters stand on one line, so their left edges can be compared.
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Where each letter is drawn; the cursor's place is not to be trusted beside a mark that sets a path apart.
    const auto leftOf = [&](qsizetype index) {
        const QList<QGlyphRun> runs = layout.glyphRuns(int(index), 1);
        // A letter that is not drawn gives NaN, and since comparing with NaN is false, the result
        // is false too.
        return runs.isEmpty() ? qQNaN() : runs.first().boundingRect().left();
    };
    return leftOf(start) < leftOf(start + part.size() - 1);
}

} // namespace movra::test
