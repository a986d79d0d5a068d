#pragma once

#include "ui/controls/Dropdown.h"
#include "ui/controls/InputField.h"
#include "ui/files/IFileDialogs.h"
#include "ui/lists/RecordListModel.h"
#include "ui/windows/WindowFactory.h"

#include <QDir>

namespace movra::ui {

struct FileBrowserData
{
    QString Title{};
    QString Directory{};
    /// Normalized; without any, every file is listed.
    ExtensionFilters Filters{};
    bool PicksFolders = false;
    bool Multiselect = false;
    int SubmitTextId = -1;
    /// Gets at least one path, and is not called when the user cancels.
    IFileDialogs::PathsCallback Callback{};
};

/// A file browser for touch screens. A tap enters a folder or marks a file; when folders are asked for, the answer is
/// the marked ones, or else the one that is open.
class FileBrowserWindow : public Window<FileBrowserData>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::InputField* search MEMBER _search)
    Q_PROPERTY(movra::ui::Dropdown* filter MEMBER _filter)
    Q_PROPERTY(movra::ui::Button* up MEMBER _up)
    Q_PROPERTY(movra::ui::Button* submit MEMBER _submit)
    Q_PROPERTY(movra::ui::RecordListModel* entries READ Entries CONSTANT)
    Q_PROPERTY(QString title READ Title NOTIFY Changed)
    Q_PROPERTY(QString folder READ Folder NOTIFY Changed)
    Q_PROPERTY(int submitTextId READ SubmitTextId NOTIFY Changed)

public:
    Q_INVOKABLE void Tap(int row);
    Q_INVOKABLE void Mark(int row);
    void Close() override;

    RecordListModel* Entries() { return &_entries; }
    QString Title() const { return Data() ? Data()->Title : QString(); }
    QString Folder() const { return _folder.absolutePath(); }
    int SubmitTextId() const { return Data() ? Data()->SubmitTextId : -1; }

protected:
    void Init() override;

private:
    QStringList FilterCaptions() const;
    bool Offers(const QFileInfo& entry) const;
    void Enter(const QString& path);
    void Refresh();
    void Submit();

    QPointer<InputField> _search;
    QPointer<Dropdown> _filter;
    QPointer<Button> _up;
    QPointer<Button> _submit;
    RecordListModel _entries{this};
    QDir _folder;
    QStringList _marked;
    bool _submitted = false;
};

FileBrowserWindow* CreateFileBrowserWindow(WindowFactory& factory, FileBrowserData data);

} // namespace movra::ui
