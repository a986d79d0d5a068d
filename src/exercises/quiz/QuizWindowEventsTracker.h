#pragma once

#include "content/analytics/EventTrackers.h"
#include "exercises/quiz/QuizWindow.h"

namespace movra::exercises {

/// Reports which quiz was chosen in the window that it is declared in.
class QuizWindowEventsTracker : public content::EventsTracker
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override
    {
        connect(qobject_cast<QuizWindow*>(Item()), &QuizWindow::OnQuizChoose, this, [this](QuizWindow::QuizType type) {
            if (type != QuizWindow::QuizType::None)
                Track("assessment_click",
                      {{"Type", type == QuizWindow::QuizType::Single ? "QuizSingle" : "QuizOnline"}});
        });
    }
};

} // namespace movra::exercises
