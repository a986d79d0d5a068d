/*
 * Measures interface parts under load: filling and filtering a long list, a frame with many hover
 * areas under the mouse, and windows opened and closed in quick succession. Work that the
 * interface would put off until a later frame is forced or stepped inside the timed call, since
 * the figures would otherwise leave it out.
 */
#include "bench/Bench.h"
#include "platform/runtime/FrameLoop.h"
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/lists/ListView.h"
#include "ui/message/CustomWindow.h"

#include <QQmlEngine>

namespace movra::bench {
namespace {

using InterfaceBench = test::InterfaceFixture;

TEST_F(InterfaceBench, LongList)
{
    Show("ItemList { objectName: 'list'; width: 560; height: 900 }");
    auto& list = Get<ui::ListView>("list");
    std::vector<ui::ListEntry> entries;
    for (int key = 0; key < 2000; ++key)
        entries.push_back({key, QString("Connecting rod %1").arg(key), key % 7 == 0});
    // Rows are made when the view is laid out, which would otherwise wait for the next drawn frame.
    const auto layOut = [rows = list.property("rowView").value<QQuickItem*>()] {
        QMetaObject::invokeMethod(rows, "forceLayout");
    };

    const auto fill = [&] {
        list.InitList(entries);
        layOut();
    };
    Report("list_fill_2000_rows", Milliseconds(fill), "ms");

    double slowest = 0;
    // Types a search letter by letter, goes one letter too far so that no row matches, then steps
    // back and clears the field. The last step has to bring back all 2000 rows.
    for (const char* text : {"r", "ro", "rod", "rod 1", "rod 19", "rod 199", "rod 1999", "rod 1999x", "rod 19", ""}) {
        const auto filter = [&] {
            list.ShowSpecificItems(text);
            layOut();
        };
        slowest = std::max(slowest, Milliseconds(filter));
    }
    Report("list_filter_slowest_keystroke", slowest, "ms");
}

TEST_F(InterfaceBench, HoverComponents)
{
    // Each of the 200 panels brings itself, its trigger and 23 small items, 25 in all, which makes
    // 5000.
    Show(R"(Grid { columns: 20
        Repeater { model: 200; Panel { width: 90; height: 90; TooltipTrigger {} Repeater { model: 23; Item { width: 9; height: 9 } } } } })");
    user.MoveTo({300, 300});
    // The mouse rests while the frames run, so this is the standing cost of hovering. An odd
    // number of runs has a true middle value.
    Report("hover_200_among_5000_frame", Milliseconds([] { FrameLoop::Instance().Step(test::FRAME); }, 201), "ms");
}

TEST_F(InterfaceBench, WindowsComeAndGo)
{
    const auto openAndClose = [this](int times) {
        for (int i = 0; i < times; ++i) {
            ui::CreateCustomWindow(Windows(),
                                   {.Title = "Title", .Text = "Text", .Buttons = {{.Label = "Yes"}, {.Label = "No"}}})
                ->Close();
            test::Advance(0.15s);
        }
        // Closed windows may still be held by the script engine. Without this, memory waiting to
        // be collected would look like a leak.
        stage.Engine().collectGarbage();
    };
    // A first hundred windows load what is made once, so the reading below starts from a settled
    // state.
    openAndClose(100);
    const double before = ResidentMiB();
    // The time for 1000 windows in ms, divided by 1000, is the time for one. It includes the
    // frames that are run after each closing.
    Report("window_open_and_close", Milliseconds([&] { openAndClose(1000); }) / 1000, "ms");
    Report("window_1000_openings_growth", ResidentMiB() - before, "MiB");
}

} // namespace
} // namespace movra::bench
