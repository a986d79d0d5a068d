#include "ui/files/FileDialogsDesktop.h"

#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "ui/files/TextIds.h"
#include "ui/message/CustomWindow.h"
#include "ui/text/Markup.h"
#include "ui/util/Extensions.h"

#include <QDir>
#include <QQuickWindow>

namespace movra::ui {

namespace {

// Qt's own dialog has no properties for these two, and a translator would make it forget its buttons' captions.
void TranslateCaptions(const QQuickWindow& window)
{
    const QHash<QString, int> captions{{"File name", TextId::DialogFileName}, {"Filter", TextId::DialogFileType}};
    for (QQuickItem* item : Extensions::GetAllChildren(*window.contentItem())) {
        const bool isCaption = item->inherits("QQuickLabel") && item->parentItem()->inherits("QQuickLayout");
        if (const QString text = item->property("text").toString(); isCaption && captions.contains(text))
            item->setProperty("text", core::TextFieldData::GetText(captions[text]));
    }
}

QStringList NameFilters(const ExtensionFilters& filters)
{
    QStringList names;
    for (const auto& filter : Normalized(filters))
        names.append(QString("%1 (*%2)").arg(filter.Name, filter.Extensions.join(" *")));
    return names.isEmpty() ? QStringList{core::TextFieldData::GetText(TextId::AllFiles) + " (*)"} : names;
}

DesktopDialogRequest Request(const QString& title, const QString& directory, IFileDialogs::PathsCallback callback)
{
    const QString folder = !directory.isEmpty() && QDir(directory).exists() ? directory : QDir::homePath();
    return {.Properties = {{"title", title}, {"currentFolder", QUrl::fromLocalFile(folder)}},
            .Callback = std::move(callback)};
}

void Show(WindowFactory& factory, DesktopDialogRequest request)
{
    factory.Create<DesktopDialogWindow>({"ui/files/DesktopDialogTemplate.qml", WindowKind::CloseOlder},
                                        std::make_shared<DesktopDialogRequest>(std::move(request)));
}

// Qt's own dialog overwrites without asking, so the question is always ours.
void ConfirmOverwrite(WindowFactory& factory, const QString& path, const IFileDialogs::PathCallback& callback)
{
    if (!QFileInfo::exists(path)) {
        callback(path);
        return;
    }
    using core::TextFieldData;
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

void FileDialogsDesktop::OpenFilePanelAsync(const QString& title, const QString& directory,
                                            const ExtensionFilters& extensions, bool multiselect,
                                            PathsCallback callback)
{
    auto request = Request(title, directory, std::move(callback));
    request.Properties.insert(
        {{"fileMode", multiselect ? "OpenFiles" : "OpenFile"}, {"nameFilters", NameFilters(extensions)}});
    Show(_windowFactory, std::move(request));
}

void FileDialogsDesktop::OpenFolderPanelAsync(const QString& title, const QString& directory, bool,
                                              PathsCallback callback)
{
    auto request = Request(title, directory, std::move(callback));
    request.PicksFolder = true;
    Show(_windowFactory, std::move(request));
}

void FileDialogsDesktop::SaveFilePanelAsync(const QString& title, const QString& directory, const QString& defaultName,
                                            const ExtensionFilters& extensions, PathCallback callback)
{
    const QString extension = Normalized(extensions).value(0).Extensions.value(0);
    auto request = Request(title, directory, [&factory = _windowFactory, callback](const QStringList& paths) {
        ConfirmOverwrite(factory, paths.value(0), callback);
    });
    const QDir folder(request.Properties["currentFolder"].toUrl().toLocalFile());
    request.Properties.insert({{"fileMode", "SaveFile"},
                               {"nameFilters", NameFilters(extensions)},
                               {"defaultSuffix", extension.mid(1)},
                               {"selectedFile", QUrl::fromLocalFile(folder.filePath(defaultName + extension))}});
    Show(_windowFactory, std::move(request));
}

void DesktopDialogWindow::Init()
{
    QObject* const dialog = Data()->PicksFolder ? _folderDialog : _fileDialog;
    for (const auto& [name, value] : Data()->Properties.asKeyValueRange())
        dialog->setProperty(name.toLatin1(), value);
    QMetaObject::invokeMethod(dialog, "open");
    TranslateCaptions(*window());
}

void DesktopDialogWindow::Answer(const QList<QUrl>& chosen)
{
    for (const auto& url : chosen)
        _paths.append(url.toLocalFile());
    Close();
}

void DesktopDialogWindow::Close()
{
    if (IsClosing())
        return;
    WindowBase::Close();
    // Qt's own dialog would outlive this window, and take every click.
    QMetaObject::invokeMethod(Data()->PicksFolder ? _folderDialog : _fileDialog, "close");
    Data()->Callback(_paths);
}

} // namespace movra::ui
