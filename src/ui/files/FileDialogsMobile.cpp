/*
 * Turns each dialog request into a FileBrowserData and hands it to the virtual Show, which opens
 * the browser window and is the place where a subclass can adjust the request. Saving is a folder
 * choice underneath: the default name is ignored, and the file gets a generated one.
 */
#include "ui/files/FileDialogsMobile.h"

#include "core/log/Log.h"
#include "core/texts/TextIds.h"
#include "ui/files/FileBrowserWindow.h"

#include <QDir>

namespace movra::ui {

void FileDialogsMobile::OpenFilePanelAsync(const QString& title, const QString& directory,
                                           const ExtensionFilters& extensions, bool multiselect, PathsCallback callback)
{
    Show({.Title = title,
          .Directory = directory,
          .Filters = Normalized(extensions),
          .Multiselect = multiselect,
          .SubmitTextId = TextId::Select,
          .Callback = std::move(callback)});
}

void FileDialogsMobile::OpenFolderPanelAsync(const QString& title, const QString& directory, bool multiselect,
                                             PathsCallback callback)
{
    Show({.Title = title,
          .Directory = directory,
          .PicksFolders = true,
          .Multiselect = multiselect,
          .SubmitTextId = TextId::Select,
          .Callback = std::move(callback)});
}

void FileDialogsMobile::SaveFilePanelAsync(const QString& title, const QString& directory, const QString&,
                                           const ExtensionFilters& extensions, PathCallback callback)
{
    // Made before the browser opens, so the name carries the time of the request, not that of the
    // folder choice.
    const QString name = MakeFileName(QDateTime::currentDateTime(), extensions);
    core::Log::Print(name);
    const auto inFolder = [name, callback](const QStringList& folders) {
        // first() needs a non-empty list, which holds as long as a cancel is not answered.
        callback(QDir(folders.first()).filePath(name));
    };
    Show({.Title = title,
          .Directory = directory,
          .PicksFolders = true,
          .SubmitTextId = TextId::Save,
          .Callback = inFolder});
}

void FileDialogsMobile::Show(FileBrowserData data)
{
    CreateFileBrowserWindow(_windowFactory, std::move(data));
}

// At 14:07:09.081, with "png" as the first extension, the name ends in 14-07-09-0810000.png. Only
// the first extension of the first filter counts; without one the name has none. The C locale
// keeps the digits the same in every interface language.
QString FileDialogsMobile::MakeFileName(const QDateTime& time, const ExtensionFilters& extensions)
{
    // Seven digits for the fraction of the second, of which the clock gives three.
    return "MovraFile-" + QLocale::c().toString(time, "yyyy-MM-dd-HH-mm-ss-zzz") + "0000"
           + Normalized(extensions).value(0).Extensions.value(0);
}

} // namespace movra::ui
