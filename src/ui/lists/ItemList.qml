import QtQuick
import Movra.Core
import Movra.Ui

/// The look of `ui::ListView`: an optional search field above keyed rows or adopted items, and an empty state.
ItemListBase {
    id: list

    property bool searchable: false
    /// The icon and the tooltip of the rows' second button.
    property string additionalIcon: "open_in_new"
    property int additionalTooltipId: TextId.OpenListItem
    readonly property alias searchField: search
    readonly property alias emptyState: placeholder
    readonly property alias scrollbar: scroll.scrollbar

    rowView: keyedRows
    scrollRect: scroll
    content: adopted
    mirrored: LayoutMirroring.enabled

    SearchField { id: search; objectName: "listSearch"; width: parent.width; visible: list.searchable }
    SearchOnListView { searchInputField: search }
    ScrollList {
        id: keyedRows
        anchors { fill: parent; topMargin: list.searchable ? search.height + Theme.gap : 0 }
        visible: list.keyed
        spacing: list.spacing
        reuseItems: true
        cacheBuffer: 0
        model: list.rows
        delegate: KeyedRow { width: keyedRows.rowWidth; owner: list }
    }
    ScrollView {
        id: scroll
        anchors.fill: keyedRows
        visible: !list.keyed
        vertical: list.isVertical

        Item {
            id: adopted
            width: list.isVertical ? parent.width : implicitWidth
            height: list.isVertical ? implicitHeight : parent.height
        }
    }
    EmptyState { id: placeholder; anchors.centerIn: keyedRows; width: keyedRows.width; visible: list.empty && list.isVertical }
}
