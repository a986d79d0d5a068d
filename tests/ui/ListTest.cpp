/*
 * Tests the list in its two modes: rows that it builds from keyed entries, and ready-made items
 * that it adopts. Both are selected, scrolled and filtered, and the results are read from the
 * items on screen. A last test checks that an interface item follows a node of the 3D world
 * through the camera.
 */
#include "platform/world/Camera.h"
#include "platform/world/World.h"
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/controls/Button.h"
#include "ui/lists/FollowTransformOnScreen.h"
#include "ui/lists/ListView.h"
#include "ui/lists/MovraListItem.h"
#include "ui/util/Extensions.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

using namespace ui;
using testing::ElementsAre;

class ListRendering : public InterfaceFixture
{
protected:
    // The settings are QML text pasted into the list's declaration, so they must be valid property
    // lines. The list gets 528 by 488 units inside the card: 560 by 520 less a margin of 16 on
    // each side.
    ListView& ShowList(const QString& settings)
    {
        Show("Card { x: 40; y: 40; width: 560; height: 520; ItemList { objectName: 'list'; anchors { fill: parent; "
             "margins: 16 } "
             + settings + " } }");
        return Get<ListView>("list");
    }

    static bool IsInView(const QQuickItem* item, const ListView& list)
    {
        // The whole item must lie inside the list. One pixel of slack on each side absorbs
        // rounding after a scroll.
        return Extensions::GetGlobalRect(list).adjusted(-1, -1, 1, 1).contains(Extensions::GetGlobalRect(*item));
    }
};

TEST_F(ListRendering, KeyedRowsAreClickedMarkedAndScrolledToByKey)
{
    auto& list = ShowList("searchable: true");
    // Keys are ten times the row number. Of all the entries only "Piston" has the extra button, so
    // the click on rowIconButton must report key 20.
    std::vector<ListEntry> entries{{10, "The &quot;crank&quot;"}, {20, "Piston", true}};
    for (int i = 3; i <= 2000; ++i)
        entries.push_back({10 * i, QString("Bolt %1").arg(i)});
    list.InitList(entries);
    QSignalSpy captions(&list, &ListView::MainButtonsClicked), icons(&list, &ListView::AdditionalButtonsClicked);
    user.Click("The \"crank\"");
    user.Click("rowIconButton");
    EXPECT_THAT(captions, ElementsAre(QVariantList{10}));
    EXPECT_THAT(icons, ElementsAre(QVariantList{20}));
    // Fewer than 20 row items for 2000 entries: rows are created for the part in view, not for the
    // whole list.
    EXPECT_LT(Extensions::GetAllChildren<MovraListItem>(list).size(), 20);

    list.SetSelected(30);
    // No entry has key 7, so the selection must stay at 30.
    list.SetSelected(7);
    Frames();
    user.Screenshot("item-list");
    EXPECT_EQ(list.SelectedKey(), 30);
    EXPECT_TRUE(IsInView(user.Find("Piston"), list));
    // The jumps go far down, to the last row and back near the top. Exactly one mark each time
    // shows that no earlier row keeps its own.
    for (const int number : {1500, 2000, 4}) {
        list.SetSelected(10 * number);
        EXPECT_TRUE(IsInView(user.Find(QString("Bolt %1").arg(number)), list)) << number;
        EXPECT_EQ(user.FindAll("Pointer").size(), 1);
    }
    list.ResetSelection();
    list.ResetSelection();
    EXPECT_FALSE(user.Sees("Pointer"));
}

TEST_F(ListRendering, TheSearchIgnoresCaseAndFormerRows)
{
    auto& list = ShowList("searchable: true; additionalButtonIsInteractive: false");
    list.InitList({{1, "Piston"}, {2, "Valve"}, {3, "Former"}});
    // The second call replaces the entries and does not add to them, so the later search for
    // "former" must find nothing.
    list.InitList({{1, "Piston", true}, {2, "Valve"}});
    EXPECT_FALSE(static_cast<Button*>(user.Find("rowIconButton"))->IsInteractable());
    user.Click("listSearch");
    user.Type("VAL");
    user.WaitUntilGone("Piston");
    EXPECT_TRUE(user.Sees("Valve") && user.Sees("2"));
    list.ShowSpecificItems("former");
    EXPECT_TRUE(user.Sees("Nothing found"));
    user.Click("close");
    EXPECT_TRUE(user.Find("Piston") && !list.IsEmpty());
    list.InitList({});
    EXPECT_TRUE(list.IsEmpty());
}

// The smallest item that the list can adopt. The object names of its children matter: the list
// shows "Pointer" on the selected item and sets the colour of "Label colored".
struct Frame : QQuickItem, IListViewItem
{
    Frame(QQuickItem* parent, QString title) : QQuickItem(parent), title(std::move(title))
    {
        setSize({200, 100});
        pointer->setObjectName("Pointer");
        label->setObjectName("Label colored");
    }
    QString Name() const override { return title; }
    // One listener is kept, and a later one replaces it. Toggle before any subscription would call
    // an empty function and throw.
    void SubscribeOnToggle(QObject*, std::function<void(bool)> listener) override { toggled = listener; }
    void Toggle() override { toggled(true); }

    QString title;
    std::function<void(bool)> toggled;
    // Must stay declared before the label, which takes it as parent while the members are
    // initialised in order.
    QQuickItem* pointer = new QQuickItem(this);
    QQuickItem* label = new QQuickItem(pointer);
};

TEST_F(ListRendering, AdoptedItemsAreHighlightedScrolledToAndFiltered)
{
    auto& list = ShowList("isVertical: false");
    std::vector<Frame*> frames;
    for (int i = 0; i < 10; ++i)
        frames.push_back(new Frame(list.Content(), QString("Frame %1").arg(i)));
    list.InitListRefactor({frames.begin(), frames.end()});
    // The first item is selected from the start, without a toggle.
    EXPECT_TRUE(frames[0]->pointer->isVisible() && !frames[1]->pointer->isVisible());
    frames[1]->Toggle();
    // Two frames of 200 fit into the width of 528, so selecting the second must not scroll the
    // first out of view.
    EXPECT_TRUE(IsInView(frames[0], list));
    frames[6]->Toggle();
    // Ten frames are at least 2000 wide, which leaves enough content after the seventh for it to
    // reach the left edge.
    EXPECT_NEAR(frames[6]->mapToItem(&list, {}).x(), 0, 0.5);
    EXPECT_FALSE(frames[1]->pointer->isVisible());
    EXPECT_EQ(frames[6]->label->property("color"), QColor("#1D4ED8"));

    // The item is made transparent before the search, so clearing the search must give back
    // opacity 0 and not 1. It also takes up no place: frame 1 then stands at x 0.
    frames[0]->setOpacity(0);
    list.ShowSpecificItems("FRAME 7");
    EXPECT_EQ(frames[7]->x(), 0);
    // A filtered item stays visible in Qt's sense but is disabled, so it cannot be clicked.
    EXPECT_TRUE(frames[6]->isVisible() && !frames[6]->isEnabled());
    list.ShowSpecificItems("");
    EXPECT_EQ(frames[0]->opacity(), 0);
    EXPECT_EQ(frames[1]->x(), 0);
}

using FollowTest = InterfaceFixture;

TEST_F(FollowTest, AnItemStaysOverItsNodeAtAnyCanvasScale)
{
    World world(sceneManager);
    QObject owner;
    const auto* const camera = world.CreateRoot("Camera", owner)->AddComponent<Camera>();
    Node* const node = world.CreateRoot("Part", owner);
    // The node lies off both axes of the view, so a swapped sign in x or y would show.
    node->SetPosition({1, 1, 5});
    Show("Item { objectName: 'marker'; width: 60; height: 60; FollowTransformOnScreen { objectName: 'follow' } }");
    Get<FollowTransformOnScreen>("follow").Init(node);
    Frames();
    const Vec3 screen = camera->WorldToScreenPoint(node->Position());
    // Screen points of the camera count y upwards from the bottom, while the interface counts
    // downwards. In a window 720 high, y 500 becomes 220.
    EXPECT_EQ(user.CentreOf(&Get("marker")), QPointF(screen.x, 720 - screen.y).toPoint());
}

} // namespace
} // namespace movra::test
