#pragma once

#include "exercises/trials/TrialRecords.h"
#include "platform/stage/Widget.h"
#include "scene/parts/CourseMesh.h"
#include "ui/util/Engagements.h"

namespace movra::exercises {

class Trial;

/// The process-wide events of all exercises.
class TrialEvents : public QObject
{
    Q_OBJECT

signals:
    void OnBegin(movra::exercises::Trial* trial);
    /// Whether it was completed or cancelled.
    void OnEnd(movra::exercises::Trial* trial);
    /// The last question has been answered; `OnEnd` follows.
    void OnComplete(movra::exercises::Trial* trial);
    void OnNextQuestion(movra::exercises::Trial* trial);
    void OnNewMeshQuestion(movra::exercises::Trial* trial, const movra::scene::CourseMesh* part);
};

/// The process-wide answer events of one kind of exercise; each kind has its own.
class TrialAnswerEvents : public QObject
{
    Q_OBJECT

signals:
    void OnAnyUserAnswer(const movra::exercises::TrialInfo& info, const movra::exercises::TrialAnswer& answer);
    void OnFirstUserAnswer(const movra::exercises::TrialInfo& info, const movra::exercises::TrialAnswer& answer);
};

/// An exercise on the open model. It may run any number of times, and talks to the scene only through its events.
class Trial : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Trial is the base of the exercises")

public:
    static TrialEvents& Events();

    virtual int GetTotalQuestionsCount() const = 0;
    virtual TrialInfo GetInfo() const = 0;
    virtual void Begin() = 0;
    /// Ends the exercise, completed or not.
    virtual void End() = 0;

protected:
    void OnBeginInvoke()
    {
        ui::Engagements::Instance().Begin(this);
        emit Events().OnBegin(this);
    }
    void OnEndInvoke()
    {
        ui::Engagements::Instance().End(this);
        emit Events().OnEnd(this);
    }
    void OnCompleteInvoke() { emit Events().OnComplete(this); }
    void OnNextQuestionInvoke() { emit Events().OnNextQuestion(this); }
    void OnNewMeshQuestionInvoke(const scene::CourseMesh* part) { emit Events().OnNewMeshQuestion(this, part); }
};

} // namespace movra::exercises
