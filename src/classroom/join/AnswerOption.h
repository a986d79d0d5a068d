#pragma once

#include "ui/controls/Button.h"

namespace movra::classroom {

/// One option on a student's device. Its look is `StudentOption`.
class AnswerOption : public ui::Button
{
    Q_OBJECT
    QML_NAMED_ELEMENT(StudentOptionBase)
    Q_PROPERTY(QString answer MEMBER _text NOTIFY Changed)
    Q_PROPERTY(bool chosen MEMBER _chosen NOTIFY Changed)
    Q_PROPERTY(bool correct MEMBER _correct NOTIFY Changed)
    /// The host has told the right answer, so a chosen option that is not it was wrong.
    Q_PROPERTY(bool revealed MEMBER _revealed NOTIFY Changed)

public:
    void SetText(int id, const QString& text);
    void EnableAnswer(bool enable) { SetInteractable(enable); }
    void Reveal(bool isCorrect);
    int AnswerID() const { return _id; }

signals:
    void OnChoice(int id);

protected:
    void Activate() override;

private:
    int _id = 0;
    QString _text;
    bool _chosen = false;
    bool _correct = false;
    bool _revealed = false;
};

} // namespace movra::classroom
