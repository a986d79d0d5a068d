/*
 * Browses one folder at a time and answers with paths through the data's `Callback`. `Enter`
 * changes the folder and drops marks and search, then `Refresh` rebuilds the rows from disk and
 * `UpdateSubmit` decides whether the button works. `Submit` and `Close` share `_submitted`, which
 * tells an answer from a cancel.
 */
#include "ui/files/FileBrowserWindow.h"

#include "core/log/Log.h"
#include "core/texts/TextFieldData.h"
#include "ui/files/TextIds.h"

namespace movra::ui {

namespace {

QString WithExtension(const QString& name, const QString& extension)
{
    // The extension is appended as it is and must bring its own dot: "report" with ".txt" becomes
    // "report.txt", while "report.md" stays.
    return QFileInfo(name).suffix().isEmpty() ? name + extension : name;
}

} // namespace

void FileBrowserWindow::Start()
{
    if (NamesFile())
        _name->Select();
}

void FileBrowserWindow::Init()
{
    _filter->SetOptions(FilterCaptions());
    // A new filter goes through `Enter`, so marks on files it would hide are dropped. A search
    // only refreshes, and marked files it hides stay part of the answer.
    connect(_filter, &Dropdown::ValueChanged, this, [this] { Enter(Folder()); });
    connect(_search, &InputField::ValueChanged, this, &FileBrowserWindow::Refresh);
    connect(_up, &Button::Clicked, this, [this] { Enter(QFileInfo(Folder()).path()); });
    connect(_submit, &Button::Clicked, this, &FileBrowserWindow::Submit);
    if (NamesFile()) {
        _name->SetTextWithoutNotify(WithExtension(*Data()->FileName, Data()->Filters.value(0).Extensions.value(0)));
        connect(_name, &InputField::ValueChanged, this, &FileBrowserWindow::UpdateSubmit);
        connect(_name, &InputField::Submitted, this, &FileBrowserWindow::Submit);
    }
    // A start directory that is missing or is no folder gives way to the home folder. This call
    // also fills the list and sets the first state of the submit button.
    Enter(QFileInfo(Data()->Directory).isDir() ? Data()->Directory : QDir::homePath());
}

QStringList FileBrowserWindow::FilterCaptions() const
{
    if (Data()->PicksFolders)
        return {core::TextFieldData::GetText(TextId::Folders)};
    QStringList captions;
    for (const auto& filter : Data()->Filters)
        captions.append(QString("%1 (%2)").arg(filter.Name, filter.Extensions.join(", ")));
    return captions.isEmpty() ? QStringList{core::TextFieldData::GetText(TextId::AllFiles) + " (.*)"} : captions;
}

bool FileBrowserWindow::Offers(const QFileInfo& entry) const
{
    if (!entry.fileName().contains(_search->Text(), Qt::CaseInsensitive))
        return false;
    // Folders pass whatever the filter says, or the user could not reach the files inside them;
    // when folders are picked, files are left out.
    if (entry.isDir() || Data()->PicksFolders)
        return entry.isDir();
    const QStringList extensions = Data()->Filters.value(_filter->Value()).Extensions;
    return extensions.isEmpty() || std::ranges::any_of(extensions, [&](const QString& extension) {
               // Compares the end of the whole name, so an extension of several parts such as
               // ".tar.gz" matches too.
               return entry.fileName().endsWith(extension, Qt::CaseInsensitive);
           });
}

void FileBrowserWindow::Enter(const QString& path)
{
    _folder.setPath(path);
    _marked.clear();
    _search->SetTextWithoutNotify({});
    Refresh();
}

void FileBrowserWindow::Refresh()
{
    QList<QVariantMap> records;
    for (const auto& entry :
         _folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::LocaleAware)) {
        if (Offers(entry)) {
            // Marks are kept by absolute path, so they survive a rebuild in which row numbers
            // change.
            records.append({{"name", entry.fileName()},
                            {"path", entry.absoluteFilePath()},
                            {"isFolder", entry.isDir()},
                            {"hasCheckBox", Data()->PicksFolders && Data()->Multiselect},
                            {"marked", _marked.contains(entry.absoluteFilePath())}});
        }
    }
    _entries.SetRecords(records);
    _up->SetInteractable(!_folder.isRoot());
    UpdateSubmit();
    emit Changed();
}

void FileBrowserWindow::UpdateSubmit()
{
    if (NamesFile())
        _submit->SetInteractable(!_name->Text().trimmed().isEmpty());
    else
        _submit->SetInteractable(Data()->PicksFolders || !_marked.isEmpty());
}

void FileBrowserWindow::Tap(int row)
{
    const auto record = _entries.Records().value(row);
    // This comes first even when folders are picked, so a tap never marks a folder; that takes a
    // direct call of `Mark`.
    if (record["isFolder"].toBool())
        Enter(record["path"].toString());
    else if (NamesFile())
        _name->SetText(record["name"].toString());
    else
        Mark(row);
}

void FileBrowserWindow::Mark(int row)
{
    const QString path = _entries.Records().value(row)["path"].toString();
    if (!Data()->Multiselect)
        _marked = QStringList{path};
    else if (!_marked.removeOne(path))
        _marked.append(path);
    Refresh();
}

QString FileBrowserWindow::NamedPath() const
{
    const QString extension = Data()->Filters.value(_filter->Value()).Extensions.value(0);
    return _folder.filePath(WithExtension(_name->Text().trimmed(), extension));
}

void FileBrowserWindow::Submit()
{
    // The name field can submit without the button, so the button's state is checked here as well.
    if (IsClosing() || !_submit->IsInteractable())
        return;
    // Must be set before `Close`, which would otherwise log a cancel and might answer with no
    // path.
    _submitted = true;
    Close();
    if (NamesFile())
        Data()->Callback({NamedPath()});
    else
        Data()->Callback(_marked.isEmpty() ? QStringList{Folder()} : _marked);
}

void FileBrowserWindow::Close()
{
    // A further call while the window is closing is no new cancel and gives no second answer.
    const bool cancelled = !_submitted && !IsClosing();
    if (cancelled)
        core::Log::Print("Dialog cancelled");
    WindowBase::Close();
    if (cancelled && Data()->AnswersCancel)
        Data()->Callback({});
}

FileBrowserWindow* CreateFileBrowserWindow(WindowFactory& factory, FileBrowserData data)
{
    return factory.Create<FileBrowserWindow>({"ui/files/FileBrowserTemplate.qml", WindowKind::CloseOlder},
                                             std::make_shared<FileBrowserData>(std::move(data)));
}

} // namespace movra::ui
