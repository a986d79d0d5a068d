#pragma once

#include "slides/model/Slide.h"
#include "slides/questions/AnswerCreation.h"
#include "ui/windows/WindowFactory.h"

namespace movra::slides {

/// The process-wide events of QuestionCreationWindow.
class QuestionCreationEvents : public QObject
{
    Q_OBJECT
signals:
    /// A question was saved, or deleted: then its text is empty.
    void OnDataChange(const movra::slides::QuestionData& question);
};

/// Edits a copy of a slide's question. Only a complete question can be saved.
class QuestionCreationWindow : public ui::Window<QuestionData>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Toggle* selectOne MEMBER _selectOne)
    Q_PROPERTY(movra::ui::Toggle* trueFalse MEMBER _trueFalse)
    Q_PROPERTY(movra::ui::InputField* question MEMBER _question)
    Q_PROPERTY(QQuickItem* answersContent MEMBER _answersContent)
    Q_PROPERTY(movra::ui::Button* addAnswer MEMBER _addAnswer)
    Q_PROPERTY(movra::ui::Button* save MEMBER _save)
    Q_PROPERTY(movra::ui::Button* remove MEMBER _remove)

public:
    static constexpr int DEFAULT_ANSWERS_COUNT = 2;
    static constexpr int ANSWERS_MAX = 4;

    static QuestionCreationEvents& Events();

    /// Null when the question has all the answers that it may have.
    AnswerCreation* TryAddAnswerOption(const QString& text);
    void SaveData();

private:
    void Awake() override;
    void Init() override;
    void OutsideClick() override { Close(); }

    void CreateRows();
    void DeleteRow(AnswerCreation* row);
    void Validate();
    void SaveAndClose();
    void DeleteQuestion();
    QStringList AnswerTexts() const;
    const AnswerCreation* MarkedRow() const;

    ui::Toggle* _selectOne = nullptr;
    ui::Toggle* _trueFalse = nullptr;
    ui::InputField* _question = nullptr;
    QQuickItem* _answersContent = nullptr;
    ui::Button* _addAnswer = nullptr;
    ui::Button* _save = nullptr;
    ui::Button* _remove = nullptr;
    ui::ToggleGroup _marks;
    std::vector<AnswerCreation*> _rows;
};

QuestionCreationWindow* CreateQuestionCreationWindow(ui::WindowFactory& factory, const QuestionData& question);

} // namespace movra::slides
