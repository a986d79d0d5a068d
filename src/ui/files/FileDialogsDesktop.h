#pragma once

#include "ui/files/FileDialogsMobile.h"

namespace movra::ui {

/// The browser of phones, on a desktop: a cancelled dialog answers with nothing, and saving asks for the file's name
/// and whether to replace a file of that name.
class FileDialogsDesktop : public FileDialogsMobile
{
public:
    using FileDialogsMobile::FileDialogsMobile;

    void SaveFilePanelAsync(const QString& title, const QString& directory, const QString& defaultName,
                            const ExtensionFilters& extensions, PathCallback callback) override;

protected:
    void Show(FileBrowserData data) override;
};

} // namespace movra::ui
