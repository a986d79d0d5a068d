/*
 * Keeps the figures of the running exercise and the texts that its panel shows. The begin event
 * resets the record and shows the panel, question and answer events update it, and the end event
 * hides the panel but leaves the record readable through Info(). Tick refreshes the timer while
 * the panel is visible.
 */
#include "exercises/session/TrialStatistic.h"

#include "core/texts/TextIds.h"
#include "exercises/assembly/TrialAssembly.h"
#include "exercises/labels/TrialLabels.h"
#include "exercises/select/TrialSelect.h"
#include "exercises/trials/TextIds.h"
#include "platform/runtime/FrameLoop.h"

#include <QTime>

namespace movra::exercises {
namespace {

std::array<TrialAnswerEvents*, 3> AllAnswers()
{
    // Both connecting and disconnecting go through this list, so the two stay in step.
    return {&TrialAssembly::Answers(), &TrialSelect::Answers(), &TrialLabels::Answers()};
}

double Now()
{
    return FrameLoop::Instance().Time(Clock::Real);
}

} // namespace

void TrialStatistic::OnEnable()
{
    connect(&Trial::Events(), &TrialEvents::OnBegin, this, &TrialStatistic::OpenNew);
    connect(&Trial::Events(), &TrialEvents::OnEnd, this, &TrialStatistic::Close);
    connect(&Trial::Events(), &TrialEvents::OnNewMeshQuestion, this, &TrialStatistic::NewMeshQuestion);
    connect(&Trial::Events(), &TrialEvents::OnNextQuestion, this, &TrialStatistic::NextQuestion);
    for (const TrialAnswerEvents* answers : AllAnswers())
        connect(answers, &TrialAnswerEvents::OnFirstUserAnswer, this, &TrialStatistic::FirstUserAnser);
}

void TrialStatistic::OnDisable()
{
    Trial::Events().disconnect(this);
    for (const TrialAnswerEvents* answers : AllAnswers())
        answers->disconnect(this);
}

void TrialStatistic::Tick()
{
    if (!_content->isVisible())
        return;
    // The text changes once a second, so the many frames in between emit nothing.
    if (const QString time = GetTimeFromStart(); std::exchange(_timer, time) != time)
        emit Changed();
}

void TrialStatistic::OpenNew(Trial* trial)
{
    InitVisual(trial);
    // Fields not named here return to their defaults, which puts the counts at 0 and the question
    // number at 1. The exercise must have its questions ready by now, as the total is read only
    // once.
    _info = {.StartTime = Now(), .AllMeshesCount = trial->GetTotalQuestionsCount()};
    _timer = GetTimeFromStart();
    emit Changed();
    _content->setVisible(true);
}

void TrialStatistic::InitVisual(const Trial* trial)
{
    const auto setTexts = [this](int nameId, int tipId) {
        _trialNameId = nameId;
        _trialTipId = tipId;
    };
    // Only the select exercise has a skip button.
    const bool isSelect = qobject_cast<const TrialSelect*>(trial);
    _skipButton->setVisible(isSelect);
    if (isSelect)
        setTexts(TextId::Select, TextId::ExerciseSelectTip);
    else if (qobject_cast<const TrialAssembly*>(trial))
        setTexts(TextId::ExerciseAssembly, TextId::ExerciseAssemblyTip);
    else if (qobject_cast<const TrialLabels*>(trial))
        setTexts(TextId::ExerciseLabels, TextId::ExerciseLabelsTip);
}

void TrialStatistic::NewMeshQuestion(Trial*, const scene::CourseMesh* part)
{
    _info.CurrentMeshName = part->Data.name;
    emit Changed();
}

void TrialStatistic::NextQuestion()
{
    ++_info.CurrentMeshCount;
    emit Changed();
}

void TrialStatistic::FirstUserAnser(const TrialInfo&, const TrialAnswer& answer)
{
    // Emits no Changed, as these two counts are not among the properties; they are read through
    // Info().
    ++(answer.IsCorrect() ? _info.CorrectMeshesCount : _info.WrongMeshesCount);
}

QString TrialStatistic::CurrentAndAllMeshes() const
{
    // Shows the questions already passed: with 12 in all it starts at 0/12, and after three moves
    // the count is 4 and the text 3/12.
    return QString("%1/%2").arg(_info.CurrentMeshCount - 1).arg(_info.AllMeshesCount);
}

QString TrialStatistic::GetTimeFromStart() const
{
    // The fraction is cut off, so 75.9 seconds read 01:15.
    return QTime(0, 0).addSecs(static_cast<int>(Now() - _info.StartTime)).toString("mm:ss");
}

} // namespace movra::exercises
