#pragma once

#include <QObject>

namespace movra::core {
class PreSceneClose;
}

namespace movra::slides {

class SlidesFilesUI;

/// The close interceptor that asks about unsaved changes. It asks each time, until the scene is gone.
class UnsavedChangesGuard : public QObject
{
public:
    UnsavedChangesGuard(SlidesFilesUI& files, core::PreSceneClose& preSceneClose);

    void Engage();
    void Dispose();

private:
    void Ask();
    void ContinueLeaving();

    SlidesFilesUI& _files;
    core::PreSceneClose& _preSceneClose;
};

} // namespace movra::slides
