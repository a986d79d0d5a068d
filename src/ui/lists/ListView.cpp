/*
 * Runs a list in one of two modes: keyed rows are kept in full and filtered into a model for the
 * row view, while adopted items are hidden and positioned here directly. Both ways of filling the
 * list and each new search text end in the same pass, which filters, updates the empty flag, lays
 * out and signals the change. Rows are selected by key, adopted items by a pointer to the last
 * highlighted one.
 */
#include "ui/lists/ListView.h"

#include "ui/controls/ScrollAxis.h"
#include "ui/lists/ItemVisual.h"
#include "ui/util/Extensions.h"

namespace movra::ui {

void ListView::InitList(const std::vector<ListEntry>& items)
{
    _keyed = true;
    _allRows.clear();
    _currentItemStrings.clear();
    for (const auto& entry : items) {
        const QString caption = QString(entry.Caption).replace("&quot;", "\"");
        // Numbers count from 1 in the full list, so the third entry stays number 3 even when the
        // search leaves only that row.
        const int number = int(_allRows.size()) + 1;
        _allRows.push_back(
            {caption,
             {{"key", entry.Key}, {"number", number}, {"caption", caption}, {"hasIconButton", entry.HasIconButton}}});
        // This map keeps the caption as it came; only the row's own copy has its quotes decoded.
        _currentItemStrings[entry.Key] = entry.Caption;
    }
    _selectedKey = -1;
    CheckAnyActiveItems();
}

// The key is checked against the full list, so a row that the search hides can be selected too.
void ListView::SetItemSelected(int key)
{
    if (!_currentItemStrings.contains(key))
        return;
    _selectedKey = key;
    emit Changed();
}

void ListView::SetSelected(int key)
{
    if (!_currentItemStrings.contains(key))
        return;
    SetItemSelected(key);
    ScrollToSelectedRow();
}

void ListView::ResetSelection()
{
    _selectedKey = -1;
    emit Changed();
}

void ListView::ScrollToSelectedRow()
{
    const auto& records = _rows.Records();
    const auto found =
        std::ranges::find_if(records, [this](const auto& record) { return record["key"] == _selectedKey; });
    // The model holds the filtered rows only, so the selected one may be absent.
    if (found == records.end())
        return;
    // The view handles model changes lazily, so it must lay out now or the scroll would work with
    // the old content length.
    QMetaObject::invokeMethod(_rowView, "forceLayout");
    // With the default sizes, the row at index 3 starts at 3 * (64 + 4) = 204.
    ScrollAxis(*_rowView, true).Reveal(double(found - records.begin()) * (_rowHeight + _spacing), _rowHeight);
}

void ListView::InitListRefactor(const std::vector<IListViewItem*>& items)
{
    _keyed = false;
    _allRows.clear();
    _currentItemStrings.clear();
    for (auto* view : items) {
        QQuickItem* const item = view->Item();
        item->setParentItem(_content);
        item->setScale(1);
        _items.push_back({item, view});
        view->SubscribeOnToggle(this, [this, item](bool isOn) {
            MoveScrollRectToItem(isOn, item);
            SelectItemRefactor(isOn, item);
        });
        UpdateItemVisual(false, *item);
    }
    CheckAnyActiveItems();
    FocusOnFirstItem();
}

void ListView::SelectItemRefactor(bool value, QQuickItem* item)
{
    // The old item is unmarked before the new one is marked; in the reverse order, selecting the
    // same item twice would leave it unmarked.
    if (value && _lastSelectedItem)
        UpdateItemVisual(false, *_lastSelectedItem);
    if (value)
        _lastSelectedItem = item;
    UpdateItemVisual(value, *item);
}

void ListView::FocusOnFirstItem()
{
    if (_items.empty() || !_items.front().item)
        return;
    MoveScrollRectToItem(true, _items.front().item);
    SelectItemRefactor(true, _items.front().item);
}

void ListView::MoveScrollRectToItem(bool value, QQuickItem* item)
{
    if (!value)
        return;
    // Sizes and opacities may have changed since the last late tick, and the scroll needs current
    // positions.
    LayOutItems();
    _scrollRect->ScrollIntoView(*item);
}

void ListView::ShowSpecificItems(const QString& namePart)
{
    _filter = namePart;
    CheckAnyActiveItems();
    ScrollAxis(*_rowView, true).SetOffset(0);
}

void ListView::CheckAnyActiveItems()
{
    FilterRows();
    // FilterItems stands first so that the && cannot skip it: the items must be filtered even when
    // rows remain.
    _empty = !FilterItems() && _rows.Count() == 0;
    LayOutItems();
    emit Changed();
}

void ListView::FilterRows()
{
    QList<QVariantMap> records;
    for (const auto& row : _allRows) {
        if (row.caption.contains(_filter, Qt::CaseInsensitive))
            records.append(row.record);
    }
    _rows.SetRecords(records);
}

bool ListView::FilterItems()
{
    // The pointer turns null when an item is destroyed, and the loop below uses it unchecked.
    std::erase_if(_items, [](const Adopted& adopted) { return !adopted.item; });
    bool anyShown = false;
    for (auto& [item, view, isFilteredOut] : _items) {
        // An item that its owner has hidden stays hidden, whatever the search text.
        if (item->opacity() == 0 && !isFilteredOut)
            continue;
        // The flag records that the search, not the owner, made the item transparent, so that a
        // later text can bring it back.
        isFilteredOut = !view->Name().contains(_filter, Qt::CaseInsensitive);
        item->setOpacity(isFilteredOut ? 0 : 1);
        item->setEnabled(!isFilteredOut);
        anyShown |= !isFilteredOut;
    }
    return anyShown;
}

// Qt's rows and columns would keep the room of an item that is transparent but still active.
void ListView::LayOutItems()
{
    const auto extent = [this](const Adopted& adopted) {
        const QQuickItem* item = adopted.item;
        // An item also counts as invisible while its parent is hidden, so that test is ignored
        // until the content itself is visible.
        const bool takesRoom = item && item->opacity() > 0 && (item->isVisible() || !_content->isVisible());
        return takesRoom ? (_isVertical ? item->height() : item->width()) + _spacing : 0;
    };
    double length = 0;
    for (const auto& adopted : _items)
        length += extent(adopted);
    // Three items of 50 with spacing 4 add up to 162, and dropping the last spacing gives 158; an
    // empty list would give -4 without the lower bound.
    length = std::max(0.0, length - _spacing);
    if (_isVertical)
        _content->setImplicitHeight(length);
    else
        _content->setImplicitWidth(length = std::max(length, _scrollRect->width()));

    double start = 0;
    for (const auto& adopted : _items) {
        if (adopted.item && _isVertical) {
            adopted.item->setPosition({0, start});
            adopted.item->setWidth(_content->width());
        } else if (adopted.item) {
            // Mirrored items are placed from the right end: with a length of 400, a first item 80
            // wide goes to 320.
            adopted.item->setPosition({_mirrored ? length - start - adopted.item->width() : start, 0});
        }
        start += extent(adopted);
    }
}

void ListView::OnEnable()
{
    ScrollAxis(*_rowView, true).SetOffset(0);
    if (_isVertical)
        _scrollRect->ScrollToStart();
}

} // namespace movra::ui
