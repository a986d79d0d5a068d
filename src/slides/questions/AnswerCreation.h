/*
 * Declares a row whose controls are assigned from QML and whose text and mark are read straight
 * from them, so no second copy has to be kept in step. The controls must be assigned before Awake
 * connects them.
 */
#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Toggle.h"

namespace movra::slides {

/// One answer of the question window: its text and the mark of the right one.
class AnswerCreation : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Toggle* correctMark MEMBER _correctMark)
    Q_PROPERTY(movra::ui::InputField* input MEMBER _input)
    Q_PROPERTY(movra::ui::Button* deleteButton MEMBER _deleteButton)
    Q_PROPERTY(int number MEMBER _number NOTIFY Changed)
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY Changed)

public:
    // The window counts `number` from 1; `canBeDeleted` only decides whether the delete button
    // shows.
    void Init(const QString& text, int number, ui::ToggleGroup* group, bool isCorrect, bool canBeDeleted);
    void UpdateId(int number);
    // Locks the text alone, so the row can still be marked as the right answer.
    void Enable(bool isEditable) { _input->SetInteractable(isEditable); }

    const QString& Text() const { return _input->Text(); }
    bool IsCorrect() const { return _correctMark->IsOn(); }
    QString Placeholder() const;

signals:
    void OnDeleteClick();
    void OnAnswerChange(const QString& text);
    void OnMarkChange();

private:
    void Awake() override;

    ui::Toggle* _correctMark = nullptr;
    ui::InputField* _input = nullptr;
    ui::Button* _deleteButton = nullptr;
    int _number = 0;
};

} // namespace movra::slides
