#pragma once

#include "exercises/feedback/UIAnimationType.h"
#include "platform/stage/Component.h"

#include <QColor>

namespace movra::exercises {

/// Marks an item at the top of the screen that the feedback popup must come down below.
class PopupHeaderBlock : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HeaderSize size MEMBER Size)

public:
    enum class HeaderSize { Small, Big };
    Q_ENUM(HeaderSize)

    HeaderSize Size = HeaderSize::Small;
};

/// A word on green or red that comes down for a moment.
class Popup : public UIAnimationType
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FeedbackPopup)
    Q_PROPERTY(QString text MEMBER _text NOTIFY Changed)
    Q_PROPERTY(QColor background MEMBER _background NOTIFY Changed)

public:
    void PlayPositive(const QString& text);
    void PlayNegative(const QString& text);
    void Play(const QString& text, const QColor& backgroundColor);

    /// Null without one.
    const PopupHeaderBlock* GetHeaderOnScreen() const;

private:
    QString _text;
    QColor _background;
};

} // namespace movra::exercises
