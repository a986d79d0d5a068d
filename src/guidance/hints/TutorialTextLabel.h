/*
 * Holds one text as a property for QML to show.
 */
#pragma once

#include "platform/stage/Widget.h"

namespace movra::guidance {

/// A tutorial's plain text.
class TutorialTextLabel : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER _text NOTIFY Changed)

public:
    // Writing through the property emits Changed, which a plain assignment to the member would
    // not.
    void Init(const QString& text) { setProperty("text", text); }

private:
    QString _text;
};

} // namespace movra::guidance
