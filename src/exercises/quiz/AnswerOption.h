#pragma once

#include "ui/controls/Button.h"

#include <QColor>

namespace movra::exercises {

/// The button of one answer: a coloured number that gives way to a right or wrong mark. Its look is `AnswerOption`.
class AnswerOption : public ui::Button
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AnswerOptionBase)
    /// The colour of each order number, from 1.
    Q_PROPERTY(QList<QColor> idColors MEMBER _idColors)
    Q_PROPERTY(QString answer READ Answer NOTIFY Changed)
    Q_PROPERTY(int orderNumber MEMBER _orderNumber NOTIFY Changed)
    Q_PROPERTY(QColor numberColor MEMBER _numberColor NOTIFY Changed)
    Q_PROPERTY(Mark mark MEMBER _mark NOTIFY Changed)

public:
    enum Mark { Number, Correct, Incorrect };
    Q_ENUM(Mark)

    /// Eight colours that are easy to tell apart, carry white text, and are neither the right nor the wrong colour.
    static const QList<QColor>& Palette();

    /// "true" and "false" are shown in the interface language.
    virtual void Init(const QString& answer, int id);
    virtual void SetColor(const QColor& color);
    virtual void PlayRevealAnswer(bool isCorrectAnswer);
    void SetOrderNumber(int orderNumber, bool autoColor);

    int AnswerOptionId() const { return _answerOptionId; }
    const QString& Answer() const { return _answer; }
    Mark ShownMark() const { return _mark; }

signals:
    void OnClick(int answerOptionId);

protected:
    void Start() override;

private:
    QList<QColor> _idColors = Palette();
    QString _answer;
    int _answerOptionId = 0;
    int _orderNumber = 0;
    QColor _numberColor = Palette().front();
    Mark _mark = Number;
};

} // namespace movra::exercises
