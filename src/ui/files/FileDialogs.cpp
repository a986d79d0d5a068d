/*
 * Passes requests for files and folders on to the platform's panels. On the way, a single
 * extension becomes a filter list and the callback is wrapped by `While`, which ties it to its
 * owner.
 */
#include "ui/files/FileDialogs.h"

#include "platform/runtime/Error.h"

#include <QPointer>

namespace movra::ui {

namespace {

ExtensionFilters FiltersFor(const QString& extension)
{
    // The part after the last dot, in capitals, names the filter: ".pdf" is listed as "PDF" and
    // still matches by ".pdf".
    return extension.isEmpty() ? ExtensionFilters()
                               : ExtensionFilters{{extension.section('.', -1).toUpper(), {extension}}};
}

// Holds the owner weakly and checks it when the answer arrives, since a panel may outlast it. A
// null owner therefore never gets an answer. `Answer` is deduced from the callback, so one wrapper
// serves both a single path and a list.
template <class Answer> auto While(QPointer<QObject> owner, std::function<void(const Answer&)> callback)
{
    return [owner, callback](const Answer& answer) {
        if (owner)
            Guarded([&] { callback(answer); });
    };
}

} // namespace

void FileDialogs::OpenFile(QObject* owner, const QString& title, const QString& directory, const QString& extension,
                           bool multiselect, IFileDialogs::PathsCallback callback)
{
    _platform.OpenFilePanelAsync(title, directory, FiltersFor(extension), multiselect,
                                 While(owner, std::move(callback)));
}

void FileDialogs::OpenFolder(QObject* owner, const QString& title, const QString& directory, bool multiselect,
                             IFileDialogs::PathsCallback callback)
{
    _platform.OpenFolderPanelAsync(title, directory, multiselect, While(owner, std::move(callback)));
}

void FileDialogs::SaveFile(QObject* owner, const QString& title, const QString& directory, const QString& defaultName,
                           const QString& extension, IFileDialogs::PathCallback callback)
{
    _platform.SaveFilePanelAsync(title, directory, defaultName, FiltersFor(extension),
                                 While(owner, std::move(callback)));
}

} // namespace movra::ui
