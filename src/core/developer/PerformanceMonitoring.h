/*
 * Passes the device's low-memory signal on to the log as a warning, once Initialize has been
 * called.
 */
#pragma once

#include "core/log/Log.h"
#include "platform/system/IDevice.h"

namespace movra::core {

/// Logs the device's low-memory notices.
class PerformanceMonitoring : public QObject
{
public:
    explicit PerformanceMonitoring(IDevice& device) : _device(device) {}

    // Call it once: a second call adds another connection, and each notice is then logged twice.
    void Initialize()
    {
        connect(&_device, &IDevice::LowMemory, this, [] { Log::PrintWarning("Low memory event received"); });
    }

private:
    IDevice& _device;
};

} // namespace movra::core
