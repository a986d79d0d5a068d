#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"

#include <QPointer>
#include <QQmlListProperty>

namespace movra::core {

/// A label and the id of its text.
class TranslatedTMP : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* text MEMBER text)
    Q_PROPERTY(int textId MEMBER id)

public:
    QPointer<QQuickItem> text;
    int id = 0;
};

/// Fills fixed labels once the interface texts are there, and lets them wrap in Arabic.
class TextTranslator : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<movra::core::TranslatedTMP> textAndId READ Entries)
    Q_CLASSINFO("DefaultProperty", "textAndId")

protected:
    void Start() override { Spawn(this, UpdateText()); }

private:
    QQmlListProperty<TranslatedTMP> Entries() { return {this, &_textAndId}; }
    Task<> UpdateText();

    QList<TranslatedTMP*> _textAndId;
};

} // namespace movra::core
