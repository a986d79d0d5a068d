#include "exercises/animations/AnimationQuizToggle.h"

#include "core/scenes/SceneLoader.h"
#include "core/texts/TextFieldData.h"
#include "exercises/quiz/CancelQuestion.h"
#include "scene/modes/ModeStarter.h"

#include <QCollator>

namespace movra::exercises {

void AnimationQuizToggle::Inject(ui::WindowFactory& windowFactory, core::SceneLoader& sceneLoader,
                                 scene::ModeStarter& modeStarter)
{
    _windowFactory = &windowFactory;
    _sceneLoader = &sceneLoader;
    _modeStarter = &modeStarter;
}

void AnimationQuizToggle::Start()
{
    connect(_toggle, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
        if (isOn)
            OpenChoice();
    });
    connect(_cancelQuiz, &ui::Button::Clicked, this, &AnimationQuizToggle::AskToCancel);
    connect(_sceneLoader, &core::SceneLoader::OnModeSceneClose, this, [this] {
        if (_quizWindow)
            _quizWindow->Close();
    });
}

void AnimationQuizToggle::OpenChoice()
{
    _quizWindow = CreateQuizWindow(*_windowFactory);
    connect(_quizWindow, &QuizWindow::OnQuizChoose, this, &AnimationQuizToggle::QuizChosen, Qt::UniqueConnection);
}

void AnimationQuizToggle::QuizChosen(QuizWindow::QuizType type)
{
    const QuizQuestions questions = SortQuestions();
    _quizWindow.clear();
    // The animation plays on behind the window, and may have come to a question of its own.
    if (type != QuizWindow::QuizType::None)
        _quizSingle->Abort();
    switch (type) {
    case QuizWindow::QuizType::None:
        return _toggle->SetIsOn(false);
    case QuizWindow::QuizType::Single:
        return _quizSingle->Begin(questions);
    case QuizWindow::QuizType::Online:
        return _quizOnline->Begin();
    }
}

// In place, because the classroom quiz reads the course's own list; descending, because both quizzes ask the last
// first.
QuizQuestions AnimationQuizToggle::SortQuestions() const
{
    const auto& course = _modeStarter->GetCurrentLoadedCourseState();
    if (!course || !course->InteractiveAnimations)
        return {};
    auto& questions = course->InteractiveAnimations->questions;
    const QCollator collator{QLocale(core::TextFieldData::CurrentLanguageCode)};
    const auto isLater = [&](const auto& a, const auto& b) { return collator.compare(a.frameId, b.frameId) > 0; };
    if (!std::ranges::is_sorted(questions, isLater)) {
        std::ranges::reverse(questions); // so that the questions of one step are asked as they were written
        std::ranges::stable_sort(questions, isLater);
    }
    return QuizQuestions(questions.begin(), questions.end());
}

void AnimationQuizToggle::AskToCancel()
{
    AskToCancelTest(*_windowFactory, this, [this] { _quizSingle->Abort(); });
}

} // namespace movra::exercises
