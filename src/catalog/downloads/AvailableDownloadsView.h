#pragma once

#include "content/records/CoursesList.h"
#include "content/records/Group.h"
#include "platform/stage/Widget.h"
#include "ui/lists/RecordListModel.h"

namespace movra::catalog {

/// The courses that need a download, as a tree that follows the libraries, with a check box on every row.
/// A folder's children are made when it is first expanded, and only the rows in view have items.
class AvailableDownloadsView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    /// The rows that are not folded away: `label`, `depth`, `folder`, `expanded` and `checked`.
    Q_PROPERTY(movra::ui::RecordListModel* rows READ Rows CONSTANT)
    Q_PROPERTY(bool loaded MEMBER _isLoaded NOTIFY Changed)
    Q_PROPERTY(bool anyChecked READ IsAnyChecked NOTIFY Changed)

public:
    /// Without libraries the courses are a flat list.
    void Init(const content::Groups& libraries, const content::CourseTable& courses);
    /// Removes the rows that have nothing left to offer; it adds none.
    void UpdateView(const content::CourseTable& courses);

    /// Both may hold courses that need nothing.
    const QSet<QString>& GetCheckedIds() const { return _currentCheckedIds; }
    QSet<QString> GetAllIds() const { return content::Group::GetAllCourseIds(_currentGroups); }

    ui::RecordListModel* Rows() { return &_rows; }
    bool IsAnyChecked() const { return !_currentCheckedIds.isEmpty(); }
    Q_INVOKABLE void ToggleExpanded(int row);
    Q_INVOKABLE void ToggleChecked(int row);

private:
    struct AvailableDownloadItem
    {
        content::GroupPtr node;
        bool isChecked = false;
        bool isExpanded = false;
        std::vector<AvailableDownloadItem> children;
    };
    using Items = std::vector<AvailableDownloadItem>;

    bool HasOffer(const content::GroupPtr& node) const;
    Items MakeItems(const content::Groups& nodes, bool isChecked) const;
    void Prune(Items& items) const;
    static void SetChildToggles(AvailableDownloadItem& item, bool isChecked);
    void List(Items& items, int depth, QList<QVariantMap>& records);
    void Show();

    content::Groups _currentGroups;
    content::CourseTable _offered;
    Items _items;
    /// The item behind each row.
    std::vector<AvailableDownloadItem*> _listed;
    QSet<QString> _currentCheckedIds;
    ui::RecordListModel _rows{this};
    bool _isLoaded = false;
};

} // namespace movra::catalog
