/*
 * Keeps a lazily built tree of items over the library groups and flattens its unfolded part into
 * the rows that the model shows. `Init`, `UpdateView` and both toggles change the tree or the
 * checks and then call `Show`, which rebuilds the rows and the item pointers together. A row
 * number from the view is an index into those pointers, so it holds only until the next `Show`.
 */
#include "catalog/downloads/AvailableDownloadsView.h"

namespace movra::catalog {

using content::Group;

void AvailableDownloadsView::Init(const content::Groups& libraries, const content::CourseTable& courses)
{
    _currentGroups = libraries;
    _offered = courses;
    if (libraries.empty()) {
        for (const core::CoursePtr& course : courses)
            _currentGroups.push_back(std::make_shared<Group>(Group{.Type = Group::UNIT_TYPE, .Id = course->id}));
    }
    _currentCheckedIds.clear();
    _items = MakeItems(_currentGroups, false);
    _isLoaded = true;
    Show();
}

void AvailableDownloadsView::UpdateView(const content::CourseTable& courses)
{
    // Must come before `Prune`, which judges by the new table. `List` then looks up each course
    // row in that table and uses the result unchecked, so no course without an offer may remain.
    _offered = courses;
    Prune(_items);
    Show();
}

// A folder counts as soon as one course at any depth below it is offered; an empty folder never
// does.
bool AvailableDownloadsView::HasOffer(const content::GroupPtr& node) const
{
    if (node->IsUnit())
        return _offered.Contains(node->Id);
    return node->IsFolder()
           && std::ranges::any_of(node->Children, [this](const auto& child) { return HasOffer(child); });
}

AvailableDownloadsView::Items AvailableDownloadsView::MakeItems(const content::Groups& nodes, bool isChecked) const
{
    Items items;
    for (const content::GroupPtr& node : nodes) {
        if (HasOffer(node))
            items.push_back({node, isChecked});
    }
    return items;
}

void AvailableDownloadsView::Prune(Items& items) const
{
    // Erasing shifts the items that stay, so the pointers in `_listed` are stale until `Show`
    // fills them again.
    std::erase_if(items, [this](const AvailableDownloadItem& item) { return !HasOffer(item.node); });
    for (AvailableDownloadItem& item : items)
        Prune(item.children);
}

void AvailableDownloadsView::ToggleExpanded(int row)
{
    if (row < 0 || row >= std::ssize(_listed))
        return;
    AvailableDownloadItem& item = *_listed[row];
    item.isExpanded = !item.isExpanded;
    // New children inherit the folder's check, so opening a checked folder shows checked
    // subfolders.
    if (item.children.empty())
        item.children = MakeItems(item.node->Children, item.isChecked);
    Show();
}

void AvailableDownloadsView::ToggleChecked(int row)
{
    if (row < 0 || row >= std::ssize(_listed))
        return;
    AvailableDownloadItem& item = *_listed[row];
    // A course is judged by the id set, since the same course may have been toggled through
    // another folder, which leaves this item's own flag behind.
    const bool isChecked = item.node->IsUnit() ? !_currentCheckedIds.contains(item.node->Id) : !item.isChecked;
    SetChildToggles(item, isChecked);
    // Taken from the group rather than from the items, so a folder that was never expanded still
    // adds or removes all its courses.
    const QSet<QString> ids = Group::GetAllCourseIds({item.node});
    isChecked ? _currentCheckedIds.unite(ids) : _currentCheckedIds.subtract(ids);
    Show();
}

void AvailableDownloadsView::SetChildToggles(AvailableDownloadItem& item, bool isChecked)
{
    item.isChecked = isChecked;
    for (AvailableDownloadItem& child : item.children)
        SetChildToggles(child, isChecked);
}

void AvailableDownloadsView::List(Items& items, int depth, QList<QVariantMap>& records)
{
    for (AvailableDownloadItem& item : items) {
        const Group& node = *item.node;
        // A course may stand in several folders, and all its rows agree.
        const bool isChecked = node.IsUnit() ? _currentCheckedIds.contains(node.Id) : item.isChecked;
        records.append({{"label", node.IsUnit() ? _offered.Find(node.Id)->GetName() : node.GetName()},
                        {"depth", depth},
                        {"folder", node.IsFolder()},
                        {"expanded", item.isExpanded},
                        {"checked", isChecked}});
        // The pointer stays good because listing changes none of the item vectors.
        _listed.push_back(&item);
        if (item.isExpanded)
            List(item.children, depth + 1, records);
    }
}

void AvailableDownloadsView::Show()
{
    QList<QVariantMap> records;
    _listed.clear();
    List(_items, 0, records);
    _rows.SetRecords(records);
    emit Changed();
}

} // namespace movra::catalog
