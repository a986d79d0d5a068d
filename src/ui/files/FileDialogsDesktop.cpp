/*
 * Adapts the in-app file browser to desktops: saving lets the user name the file, and an existing
 * file is replaced only after a confirmation window. The browser's answer goes through
 * ConfirmOverwrite, which hands the caller the chosen path, or an empty one if the user cancels at
 * either step.
 */
#include "ui/files/FileDialogsDesktop.h"

#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "ui/files/FileBrowserWindow.h"
#include "ui/files/TextIds.h"
#include "ui/message/CustomWindow.h"
#include "ui/text/Markup.h"

#include <QFileInfo>

namespace movra::ui {

namespace {

// The browser leaves the question to its caller, which alone knows what a cancel means.
void ConfirmOverwrite(WindowFactory& factory, const QString& path, const IFileDialogs::PathCallback& callback)
{
    // An empty path is a cancel and is passed on as it is; a path that does not exist yet needs no
    // question.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        callback(path);
        return;
    }
    using core::TextFieldData;
    // Starts empty and is filled only by the replace button, so closing the window in another way
    // answers with an empty path. It is shared because both handlers run after this function has
    // returned.
    const auto answer = std::make_shared<QString>();
    CreateCustomWindow(factory, {.Title = TextFieldData::GetText(TextId::ReplaceFileTitle),
                                 .Text = Markup::Escape(QFileInfo(path).fileName()),
                                 .Buttons = {{.Label = TextFieldData::GetText(TextId::ReplaceFile),
                                              .DestructiveButton = true,
                                              .OnClick = [answer, path] { *answer = path; }},
                                             {.Label = TextFieldData::GetText(TextId::Cancel)}},
                                 .OnCloseEvent = [answer, callback] { callback(*answer); }});
}

} // namespace

void FileDialogsDesktop::SaveFilePanelAsync(const QString& title, const QString& directory, const QString& defaultName,
                                            const ExtensionFilters& extensions, PathCallback callback)
{
    Show({.Title = title,
          .Directory = directory,
          .Filters = Normalized(extensions),
          .SubmitTextId = TextId::Save,
          .FileName = defaultName,
          .Callback = [&factory = _windowFactory, callback](const QStringList& paths) {
              // A cancel arrives as an empty list, which value(0) turns into an empty string.
              ConfirmOverwrite(factory, paths.value(0), callback);
          }});
}

void FileDialogsDesktop::Show(FileBrowserData data)
{
    // Set here rather than in each dialog, so that the open dialogs inherited from the base class
    // report a cancel too.
    data.AnswersCancel = true;
    FileDialogsMobile::Show(std::move(data));
}

} // namespace movra::ui
