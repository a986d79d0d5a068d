#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movra::core {

/// The interface texts for templates: `text: Texts.get(TextId.Cancel)`.
/// A text is empty until the table is installed, and bindings follow every new table.
class Texts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A property that holds a function, because a binding can depend on a property but not on a method.
    Q_PROPERTY(QJSValue get READ Getter NOTIFY Changed)
    Q_PROPERTY(bool rightToLeft READ IsRightToLeft NOTIFY Changed)

public:
    Texts();

    QJSValue Getter();
    bool IsRightToLeft() const;
    Q_INVOKABLE QString lookUp(int id) const;

signals:
    void Changed();

private:
    QJSValue _getter;
};

} // namespace movra::core
