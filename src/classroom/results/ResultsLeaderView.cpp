/*
 * Turns a participant into the record that a podium step shows, and reports a click on its info
 * button together with that participant.
 */
#include "classroom/results/ResultsLeaderView.h"

namespace movra::classroom {

QVariantMap ParticipantRecord(const ParticipatedStudent& participant)
{
    return {{"name", participant.Student->Name()},
            {"score", participant.GetScore()},
            {"time", participant.GetTotalTimeSpentOnAnswers()}};
}

void ResultsLeaderView::Awake()
{
    // The member is read at the click, so this one connection serves whichever participant `Init`
    // stored last.
    connect(_infoClick, &ui::Button::Clicked, this, [this] { emit OnInfoClick(_participatedStudent); });
}

void ResultsLeaderView::Init(const ParticipantPtr& participant)
{
    _participatedStudent = participant;
    _record = ParticipantRecord(*participant);
    emit Changed();
}

} // namespace movra::classroom
