#pragma once

#include "core/config/ConfigVar.h"
#include "core/files/IDirectoryPath.h"

namespace movra {
class IDevice;
}

namespace movra::core {

/// The local layout below the user's data root.
class DirectoryPath : public IDirectoryPath
{
public:
    /// The folder for PDF reports. It may begin with "~/": pass it through ExpandHome.
    static ConfigVar ResultPath;

    explicit DirectoryPath(IDevice& device);

    QString Root() const override { return _root; }
    QString SlidesFolder() const override;
    QString Update() const override;
    QString TutorialsProgress() const { return _root + "/TutorialsProgress.json"; }

private:
    IDevice& _device;
    QString _root;
};

} // namespace movra::core
