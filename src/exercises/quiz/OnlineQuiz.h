#pragma once

#include "platform/stage/Widget.h"

namespace movra::exercises {

/// The classroom quiz as the animations mode sees it.
class OnlineQuiz : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The classroom supplies it")

public:
    virtual void Begin() = 0;

signals:
    void OnBegin();
    /// The lobby or the test was abandoned.
    void OnAbort();
    /// The results were closed.
    void OnComplete();
};

} // namespace movra::exercises
