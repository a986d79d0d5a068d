/*
 * Fills a graph with one bar item per value, scaled by the given maximum, and destroys the old
 * bars before a redraw.
 */
#include "classroom/graphs/BarGraph.h"

#include "platform/runtime/Ownership.h"

namespace movra::classroom {

void Bar::SetValue(const QString& text, double fraction)
{
    _label = text;
    _fraction = fraction;
    emit Changed();
}

void BarGraph::Draw(const std::vector<std::pair<QString, double>>& values, double maximumValue)
{
    Clear();
    // The maximum must not be zero. With 100, a value of 75 gives 0.75, so the column drops by a
    // quarter of its room.
    for (const auto& [label, value] : values)
        AddColumn(label, value / maximumValue);
}

void BarGraph::AddColumn(const QString& label, double fraction)
{
    _bars.push_back(static_cast<Bar*>(Instantiate("classroom/graphs/Bar.qml", _columnParent)));
    _bars.back()->SetValue(label, fraction);
}

void BarGraph::Clear()
{
    for (; !_bars.empty(); _bars.pop_back())
        Destroy(_bars.back());
}

} // namespace movra::classroom
