/*
 * Turns a test's results into points for the line graph and labelled shares for the bar graph.
 */
#include "classroom/graphs/GraphDrawer.h"

#include "classroom/model/Results.h"

namespace movra::classroom {

void GraphDrawer::DraStudentsGraph(const Results& results)
{
    std::map<int, int> studentsByScore;
    for (const auto& participant : results.ParticipatedStudents())
        ++studentsByScore[participant->GetScore()];
    // LineGraph::Draw throws without points or with fewer than two bins, so both cases end here.
    if (studentsByScore.empty() || results.AskedQuestions().empty())
        return;

    LineGraph::Points points;
    for (const auto& [score, students] : studentsByScore)
        points.emplace_back(score, students);
    // Four questions give five bins, each a fifth of the axis.
    _lineGraph->Draw(points, static_cast<int>(results.AskedQuestions().size()) + 1);
}

void GraphDrawer::DrawQuestionsGraph(const Results& results)
{
    std::vector<std::pair<QString, double>> shares;
    // The size is read before the new entry goes in, so the labels count from 0.
    for (const auto& question : results.AskedQuestions())
        shares.emplace_back(QString::number(shares.size()), results.GetQuestionCorrectAnswersPercent(question));
    _barGraph->Draw(shares, 100);
}

void GraphDrawer::Clear()
{
    _lineGraph->Clear();
    _barGraph->Clear();
}

} // namespace movra::classroom
