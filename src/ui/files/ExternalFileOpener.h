#pragma once

#include "platform/system/IDevice.h"
#include "platform/system/IUrlOpener.h"

namespace movra::ui {

/// Opens a file in the system's viewer.
class ExternalFileOpener
{
public:
    ExternalFileOpener(IDevice& device, IUrlOpener& urlOpener) : _device(device), _urlOpener(urlOpener) {}

    /// False when no program took it.
    bool OpenFile(const QString& path);

private:
    IDevice& _device;
    IUrlOpener& _urlOpener;
};

} // namespace movra::ui
