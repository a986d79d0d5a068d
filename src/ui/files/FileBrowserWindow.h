#pragma once

#include "ui/controls/Dropdown.h"
#include "ui/controls/InputField.h"
#include "ui/files/IFileDialogs.h"
#include "ui/lists/RecordListModel.h"
#include "ui/windows/WindowFactory.h"

#include <QDir>

#include <optional>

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
    /// For saving under a name of the user's choice: the name offered. The answer is the file of that name in the open
    /// folder, with the first extension of the filter unless the name has one; a tap on a file takes its name.
    std::optional<QString> FileName{};
    /// Whether a cancel answers with no path, rather than not at all.
    bool AnswersCancel = false;
    /// Gets at least one path, unless `AnswersCancel` is set and the user cancels.
    IFileDialogs::PathsCallback Callback{};
};

/// The file browser of every platform. A tap enters a folder or marks a file; when folders are asked for, the answer is
/// the marked ones, or else the one that is open.
class FileBrowserWindow : public Window<FileBrowserData>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::InputField* search MEMBER _search)
    Q_PROPERTY(movra::ui::Dropdown* filter MEMBER _filter)
    Q_PROPERTY(movra::ui::Button* up MEMBER _up)
    Q_PROPERTY(movra::ui::Button* submit MEMBER _submit)
    Q_PROPERTY(movra::ui::InputField* name MEMBER _name)
    Q_PROPERTY(movra::ui::RecordListModel* entries READ Entries CONSTANT)
    Q_PROPERTY(QString title READ Title NOTIFY Changed)
    Q_PROPERTY(QString folder READ Folder NOTIFY Changed)
    Q_PROPERTY(int submitTextId READ SubmitTextId NOTIFY Changed)
    Q_PROPERTY(bool namesFile READ NamesFile NOTIFY Changed)

public:
    Q_INVOKABLE void Tap(int row);
    Q_INVOKABLE void Mark(int row);
    void Close() override;

    RecordListModel* Entries() { return &_entries; }
    QString Title() const { return Data() ? Data()->Title : QString(); }
    QString Folder() const { return _folder.absolutePath(); }
    int SubmitTextId() const { return Data() ? Data()->SubmitTextId : -1; }
    bool NamesFile() const { return Data() && Data()->FileName; }

    bool ClosesOnEscape() const override { return true; }

protected:
    void Init() override;
    void Start() override;

private:
    QStringList FilterCaptions() const;
    bool Offers(const QFileInfo& entry) const;
    void Enter(const QString& path);
    void Refresh();
    void UpdateSubmit();
    QString NamedPath() const;
    void Submit();

    QPointer<InputField> _search;
    QPointer<Dropdown> _filter;
    QPointer<Button> _up;
    QPointer<Button> _submit;
    QPointer<InputField> _name;
    RecordListModel _entries{this};
    QDir _folder;
    QStringList _marked;
    bool _submitted = false;
};

FileBrowserWindow* CreateFileBrowserWindow(WindowFactory& factory, FileBrowserData data);

} // namespace movra::ui
