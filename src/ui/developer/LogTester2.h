#pragma once

#include "platform/stage/Component.h"

#include <QPointer>

namespace movra::ui {

/// Provokes failures of several kinds, so that a developer can watch how the log reports them. F2 is one more.
class LogTester2 : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Left unset, moving it fails.
    Q_PROPERTY(QQuickItem* target MEMBER _target)

public:
    Q_INVOKABLE void MoveTargetToOrigin();
    Q_INVOKABLE void ReadPastTheEnd();
    Q_INVOKABLE void Throw();

protected:
    void Tick() override;

private:
    QPointer<QQuickItem> _target;
};

} // namespace movra::ui
