/*
 * Declares the device that reads the real system and polls its memory from a timer, so it needs a
 * thread with a running event loop.
 */
#pragma once

#include "platform/system/IDevice.h"

#include <QTimer>

namespace movra {

/// The real machine.
class Device : public IDevice
{
public:
    Device();

    PlatformKind Kind() const override;
    bool HasTouch() const override;
    QString UniqueId() const override;
    QString Model() const override;
    QString Name() const override;
    QString OperatingSystem() const override;
    QString LanguageCode() const override;
    void Quit() override;

private:
    void CheckMemory();

    QTimer _memoryTimer;
    // The result of the last check, kept so that a lasting shortage is signalled once.
    bool _isMemoryLow = false;
};

} // namespace movra
