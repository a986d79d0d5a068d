/*
 * Brings extension filters into one form, and makes the blocking dialogs throw an error that names
 * the asynchronous call to use.
 */
#include "ui/files/IFileDialogs.h"

#include "platform/runtime/Error.h"

namespace movra::ui {

ExtensionFilters Normalized(ExtensionFilters filters)
{
    for (auto& filter : filters) {
        for (auto& extension : filter.Extensions) {
            // Strips all leading dots before adding one: "png", ".png" and "..png" all become
            // ".png", so removeDuplicates can recognise them as equal.
            while (extension.startsWith('.'))
                extension.remove(0, 1);
            extension.prepend('.');
        }
        // An entry that was empty or held only dots is "." by now and names no extension.
        filter.Extensions.removeAll(".");
        filter.Extensions.removeDuplicates();
    }
    return filters;
}

QStringList IFileDialogs::OpenFilePanel(const QString&, const QString&, const ExtensionFilters&, bool)
{
    throw Error("OpenFilePanel is not implemented; use OpenFilePanelAsync");
}

QStringList IFileDialogs::OpenFolderPanel(const QString&, const QString&, bool)
{
    throw Error("OpenFolderPanel is not implemented; use OpenFolderPanelAsync");
}

QString IFileDialogs::SaveFilePanel(const QString&, const QString&, const QString&, const ExtensionFilters&)
{
    throw Error("SaveFilePanel is not implemented; use SaveFilePanelAsync");
}

} // namespace movra::ui
