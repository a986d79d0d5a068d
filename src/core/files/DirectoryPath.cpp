/*
 * Builds local folder paths by adding fixed names to the system's locations; of those built here,
 * only the slides folder depends on the kind of device.
 */
#include "core/files/DirectoryPath.h"

#include "platform/system/IDevice.h"
#include "platform/system/SystemPaths.h"

namespace movra::core {

ConfigVar DirectoryPath::ResultPath("path.result", "", ConfigVar::Flags::Save,
                                    "Provides path to save PDF file with exam results");

// The root is read once, so this object keeps it for life.
DirectoryPath::DirectoryPath(IDevice& device) : _device(device), _root(SystemPaths::DataRoot()) {}

QString DirectoryPath::SlidesFolder() const
{
    return (_device.IsMobile() ? _root : SystemPaths::Documents()) + "/Movra";
}

QString DirectoryPath::Update() const
{
    return SystemPaths::Cache() + "/MovraUpdates/";
}

} // namespace movra::core
