#pragma once

#include "ui/controls/InputField.h"
#include "ui/controls/ScrollRect.h"
#include "ui/lists/IListViewItem.h"
#include "ui/lists/RecordListModel.h"
#include "ui/util/ComponentOn.h"

#include <map>
#include <vector>

namespace movra::ui {

/// One row of a keyed list.
struct ListEntry
{
    int Key = 0;
    QString Caption;
    bool HasIconButton = false;
};

/// A scrolling, searchable list with one marked row. Its look is `ItemList`.
///
/// It shows either keyed captions (`InitList`), for which only the visible rows exist, or ready-made items
/// (`InitListRefactor`), which it lays out, highlights and scrolls to.
class ListView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemListBase)
    Q_PROPERTY(bool isVertical MEMBER _isVertical NOTIFY Changed)
    Q_PROPERTY(bool additionalButtonIsInteractive MEMBER _additionalButtonIsInteractive NOTIFY Changed)
    Q_PROPERTY(double spacing MEMBER _spacing NOTIFY Changed)
    Q_PROPERTY(double rowHeight MEMBER _rowHeight NOTIFY Changed)
    Q_PROPERTY(movra::ui::RecordListModel* rows READ Rows CONSTANT)
    Q_PROPERTY(int selectedKey READ SelectedKey NOTIFY Changed)
    Q_PROPERTY(bool keyed MEMBER _keyed NOTIFY Changed)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY Changed)
    /// The flickable of the keyed rows, and the view and the parent of the adopted items.
    Q_PROPERTY(QQuickItem* rowView MEMBER _rowView)
    Q_PROPERTY(movra::ui::ScrollRect* scrollRect MEMBER _scrollRect)
    Q_PROPERTY(QQuickItem* content MEMBER _content)
    Q_PROPERTY(bool mirrored MEMBER _mirrored)

public:
    /// Shows exactly these entries, in this order.
    void InitList(const std::vector<ListEntry>& items);
    const std::map<int, QString>& CurrentItemStrings() const { return _currentItemStrings; }
    /// Both do nothing for a key that is not listed; only the first scrolls.
    void SetSelected(int key);
    void SetItemSelected(int key);
    void ResetSelection();
    int SelectedKey() const { return _selectedKey; }

    /// Adopts the items in this order, and highlights the first.
    void InitListRefactor(const std::vector<IListViewItem*>& items);
    /// The parent under which to make items that are about to be adopted.
    QQuickItem* Content() const { return _content; }
    void SelectItemRefactor(bool value, QQuickItem* item);
    void FocusOnFirstItem();
    void MoveScrollRectToItem(bool value, QQuickItem* item);

    /// Leaves only the items whose names contain `namePart`, in any letter case.
    void ShowSpecificItems(const QString& namePart);
    /// The placeholder is shown.
    bool IsEmpty() const { return _empty; }
    RecordListModel* Rows() { return &_rows; }

signals:
    void MainButtonsClicked(int key);
    void AdditionalButtonsClicked(int key);

protected:
    void OnEnable() override;
    void LateTick() override { LayOutItems(); }

private:
    struct Row
    {
        QString caption;
        QVariantMap record;
    };

    struct Adopted
    {
        QPointer<QQuickItem> item;
        IListViewItem* view;
        bool isFilteredOut = false;
    };

    void FilterRows();
    bool FilterItems();
    void CheckAnyActiveItems();
    void ScrollToSelectedRow();
    void LayOutItems();

    bool _isVertical = true;
    bool _additionalButtonIsInteractive = true;
    bool _mirrored = false;
    double _spacing = 4;
    double _rowHeight = 64;
    QPointer<QQuickItem> _rowView;
    QPointer<ScrollRect> _scrollRect;
    QPointer<QQuickItem> _content;

    bool _keyed = true;
    bool _empty = true;
    QString _filter;
    std::vector<Row> _allRows;
    RecordListModel _rows{this};
    std::map<int, QString> _currentItemStrings;
    int _selectedKey = -1;
    std::vector<Adopted> _items;
    QPointer<QQuickItem> _lastSelectedItem;
};

/// Filters the list that it is declared in by the text of a search field.
class SearchOnListView : public ComponentOn<ListView>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::InputField* searchInputField MEMBER _searchInputField)

protected:
    void Awake() override
    {
        connect(_searchInputField, &InputField::ValueChanged, &Own(), &ListView::ShowSpecificItems);
    }

private:
    QPointer<InputField> _searchInputField;
};

} // namespace movra::ui
