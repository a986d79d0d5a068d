#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace movra {
class IDevice;
}
namespace movra::core {
class IDirectoryPath;
}
namespace movra::ui {
class FileDialogs;
class WindowBase;
class WindowFactory;
} // namespace movra::ui

namespace movra::slides {

class SlidesLoader;

/// Saving and opening as the user meets them: with dialogs, questions and the error window.
/// A callback may run late, so what it captures must be guarded.
class SlidesFilesUI : public QObject
{
public:
    using Callback = std::function<void()>;

    SlidesFilesUI(SlidesLoader& loader, ui::WindowFactory& windows, ui::FileDialogs& dialogs,
                  core::IDirectoryPath& paths, IDevice& device);

    /// Saves the open presentation, asking for a place when it has none.
    void StartSavingEvent(Callback onSaved = {});
    bool TrySavingPresentation(const QString& path);

    /// Gives the id of the presentation's course.
    std::optional<QString> TryLoadingPresentationFile(const QString& path);
    void PickAndLoadPresentation(std::function<void(const QString& courseId)> onLoaded);

    bool HasUnsavedChanges() const;
    /// Calls back once the open presentation, if any, is saved or given up. One question shows at a time.
    void CheckPresentationHasUnsavedChanges(Callback onSettled);
    /// The message is for the caller's log; the user reads a general one.
    void CreateSomethingWrongWindow(const QString& message);

private:
    void Fail(const QString& message);

    SlidesLoader& _loader;
    ui::WindowFactory& _windows;
    ui::FileDialogs& _dialogs;
    core::IDirectoryPath& _paths;
    IDevice& _device;
    QPointer<ui::WindowBase> _question;
    QPointer<ui::WindowBase> _nameWindow;
};

} // namespace movra::slides
