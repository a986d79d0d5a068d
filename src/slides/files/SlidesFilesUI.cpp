/*
 * Leads the user through saving and opening, and leaves the file work to the loader. Every save
 * ends in TrySavingPresentation and every open in TryLoadingPresentationFile, where exceptions
 * become a log line and an error window. The question about unsaved changes leads into the same
 * saving path, so its callback can pass through a name window before it runs. The two window
 * pointers are remembered so that a new question can close what an earlier one left open.
 */
#include "slides/files/SlidesFilesUI.h"

#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "platform/system/IDevice.h"
#include "slides/files/SavePresentationWindow.h"
#include "slides/files/SlidesLoader.h"
#include "slides/files/TextIds.h"
#include "slides/model/PresentationFile.h"
#include "ui/files/FileDialogs.h"
#include "ui/message/CustomWindow.h"

namespace movra::slides {

using core::Log;
using core::TextFieldData;

SlidesFilesUI::SlidesFilesUI(SlidesLoader& loader, ui::WindowFactory& windows, ui::FileDialogs& dialogs,
                             core::IDirectoryPath& paths, IDevice& device)
    : _loader(loader), _windows(windows), _dialogs(dialogs), _paths(paths), _device(device)
{}

void SlidesFilesUI::StartSavingEvent(Callback onSaved)
{
    // All three routes below share this function. The callback runs only after a successful save,
    // so a failure leaves the caller waiting rather than going on with unsaved work.
    const auto save = [this, onSaved = std::move(onSaved)](const QString& path) {
        if (TrySavingPresentation(path) && onSaved)
            onSaved();
    };
    // Metadata means that the presentation already has a file, which is written again without
    // asking.
    if (const MetadataPtr file = _loader.LoadedPresentationMetadata()) {
        save(file->path);
    } else if (_device.IsMobile()) {
        _dialogs.SaveFile(this, TextFieldData::GetText(TextId::Save), _paths.SlidesFolder(), "Untitled",
                          PRESENTATION_EXTENSION, save);
    } else {
        SavePresentationWindow* window = CreateSavePresentationWindow(_windows);
        // With this object as context, the connection ends when the object is destroyed, so the
        // captured pointer isn't used afterwards.
        connect(window, &SavePresentationWindow::OnValidNameSubmitted, this, save);
        _nameWindow = window;
    }
}

bool SlidesFilesUI::TrySavingPresentation(const QString& path)
{
    // Callers get a plain bool because they run inside dialog and window callbacks, where nobody
    // would handle an exception.
    try {
        _loader.SavePresentationToFile(path);
        return true;
    } catch (const std::exception& error) {
        Fail(QString("Error saving presentation file ") + error.what());
        return false;
    }
}

std::optional<QString> SlidesFilesUI::TryLoadingPresentationFile(const QString& path)
{
    try {
        _loader.LoadPresentationFile(path);
    } catch (const std::exception& error) {
        Fail(QString("Error opening a coursefile ") + error.what());
        return std::nullopt;
    }
    // A listener may have refused it.
    const PresentationPtr& loaded = _loader.LoadedPresentation();
    // The presentation is read from the loader again, because listeners to the load signal have
    // already run and may have changed it.
    return loaded ? std::optional(QString::number(loaded->courseId)) : std::nullopt;
}

void SlidesFilesUI::PickAndLoadPresentation(std::function<void(const QString&)> onLoaded)
{
    const auto load = [this, onLoaded = std::move(onLoaded)](const QStringList& paths) {
        if (paths.isEmpty())
            Log::Print("File list is empty, seems like file browser was closed");
        else if (const auto courseId = TryLoadingPresentationFile(paths.first()))
            onLoaded(*courseId);
    };
    _dialogs.OpenFile(this, TextFieldData::GetText(TextId::OpenPresentation), _paths.SlidesFolder(),
                      PRESENTATION_EXTENSION, false, load);
}

bool SlidesFilesUI::HasUnsavedChanges() const
{
    return _loader.LoadedPresentation() && !_loader.LoadedPresentation()->AreChangesSaved();
}

void SlidesFilesUI::CheckPresentationHasUnsavedChanges(Callback onSettled)
{
    // With nothing to lose the callback runs at once, before this method returns. It must not be
    // empty.
    if (!HasUnsavedChanges()) {
        onSettled();
        return;
    }
    // A window that is closing may still exist, so a pointer that isn't null doesn't prove that it
    // needs closing.
    for (ui::WindowBase* earlier : {_question.data(), _nameWindow.data()}) {
        if (earlier && !earlier->IsClosing())
            earlier->Close();
    }
    // Only the buttons lead to the callback. "No" runs it directly, while "Yes" runs it after a
    // successful save, which for a presentation without a file means after a name was submitted.
    _question = ui::CreateCustomWindow(
        _windows, {.Title = TextFieldData::GetText(TextId::UnsavedChanges),
                   .Text = TextFieldData::GetText(TextId::SaveChangesQuestion),
                   .Buttons = {{.Label = TextFieldData::GetText(TextId::Yes),
                                .MainButton = true,
                                .OnClick = [this, onSettled] { StartSavingEvent(onSettled); }},
                               {.Label = TextFieldData::GetText(TextId::No), .OnClick = onSettled}},
                   .CloseOnOutsideClick = true});
}

void SlidesFilesUI::CreateSomethingWrongWindow(const QString&)
{
    ui::CreateCustomWindow(_windows, {.Title = TextFieldData::GetText(TextId::Error),
                                      .Text = TextFieldData::GetText(TextId::SomethingWentWrong),
                                      .Buttons = {{.Label = "OK"}}});
}

void SlidesFilesUI::Fail(const QString& message)
{
    // The text is logged here because the window doesn't show it.
    Log::PrintWarning(message);
    CreateSomethingWrongWindow(message);
}

} // namespace movra::slides
