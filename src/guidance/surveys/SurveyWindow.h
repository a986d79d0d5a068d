/*
 * Keeps the state of a running survey and offers it to QML. Texts and flags are derived from the
 * active question and the counter, and QML reads them again on Changed, while the controls come in
 * through the member properties. Answers gather in one record for the whole survey, and the
 * completion listeners are merely stored until that record is handed over, so they have to be
 * added before the last answer is confirmed.
 */
#pragma once

#include "guidance/news/News.h"
#include "guidance/surveys/SurveySendWindow.h"
#include "guidance/surveys/SurveyToggle.h"

#include <QQmlComponent>

namespace movra::guidance {

/// Asks a survey's questions one at a time, and hands the answers to the sending window.
class SurveyWindow : public ui::Window<news::SurveyData>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(WindowBase)
    Q_PROPERTY(QString header MEMBER _header NOTIFY Changed)
    Q_PROPERTY(QString question READ Question NOTIFY Changed)
    Q_PROPERTY(QString limits READ Limits NOTIFY Changed)
    Q_PROPERTY(bool asksForText READ AsksForText NOTIFY Changed)
    Q_PROPERTY(bool isLastQuestion READ IsLastQuestion NOTIFY Changed)
    Q_PROPERTY(movra::ui::InputField* inputField MEMBER _inputField)
    Q_PROPERTY(QQuickItem* togglesContent MEMBER _togglesContent)
    Q_PROPERTY(movra::ui::ToggleGroup* toggleGroup MEMBER _toggleGroup)
    Q_PROPERTY(QQmlComponent* singleChoice MEMBER _singleChoice)
    Q_PROPERTY(QQmlComponent* multipleChoice MEMBER _multipleChoice)
    Q_PROPERTY(movra::ui::Button* confirmButton MEMBER _confirmButton)

public:
    void Inject(ui::WindowFactory& windowFactory);

    /// Runs when the answers are sent, by which time this window is gone.
    void AddOnComplete(std::function<void()> listener) { _onComplete.push_back(std::move(listener)); }

protected:
    void Start() override;

private:
    QString Question() const { return _activeQuestion.Question; }
    QString Limits() const;
    // Having no possible answers is what marks a question as one for free text.
    bool AsksForText() const { return _activeQuestion.PossibleAnswers.isEmpty(); }
    // The count includes the question on screen, so with three questions this turns true while the
    // third is shown. ShowNextQuestion uses the same test to see that none is left. Without data
    // the result is false.
    bool IsLastQuestion() const { return Data() && _askedCount == Data()->Questions.size(); }

    void ShowNextQuestion();
    void CreateToggles();
    void ToggleChanged(SurveyToggle* toggle, bool isOn);
    QStringList CheckedLabels() const;
    void UpdateConfirmButton();
    void Confirm();
    void Complete();

    ui::WindowFactory* _windowFactory = nullptr;
    std::vector<std::function<void()>> _onComplete;
    // How many questions have been shown, and so also the index of the next one.
    std::size_t _askedCount = 0;
    news::SurveyQuestion _activeQuestion;
    // In the order of the possible answers. The toggles are destroyed when the next question is
    // shown.
    QList<SurveyToggle*> _activeToggles;
    /// The checked ones, earliest first.
    QList<SurveyToggle*> _userToggleOrder;
    SurveySendData _collectedData;
    QString _header;
    QPointer<ui::InputField> _inputField;
    QPointer<QQuickItem> _togglesContent;
    QPointer<ui::ToggleGroup> _toggleGroup;
    QPointer<QQmlComponent> _singleChoice;
    QPointer<QQmlComponent> _multipleChoice;
    QPointer<ui::Button> _confirmButton;
};

SurveyWindow* CreateSurveyWindow(ui::WindowFactory& factory, const news::SurveyData& data);

} // namespace movra::guidance
