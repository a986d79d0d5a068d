#pragma once

#include "classroom/graphs/BarGraph.h"
#include "classroom/graphs/LineGraph.h"

namespace movra::classroom {

class Results;

/// Two graphs of a test, for a screen to place: how many students reached each score, and how each question went.
class GraphDrawer : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GraphDrawerBase)
    Q_PROPERTY(movra::classroom::LineGraph* lineGraph MEMBER _lineGraph)
    Q_PROPERTY(movra::classroom::BarGraph* barGraph MEMBER _barGraph)

public:
    /// Draws nothing when nobody took part or nothing was asked.
    void DraStudentsGraph(const Results& results);
    void DrawQuestionsGraph(const Results& results);
    void Clear();

private:
    LineGraph* _lineGraph = nullptr;
    BarGraph* _barGraph = nullptr;
};

} // namespace movra::classroom
