#pragma once

#include "ui/controls/Button.h"

namespace movra::slides {

/// A button that stands for an answer by its coloured number alone. Its look is `AnswerNumber`.
class AnswerOptionItem : public ui::Button
{
    Q_OBJECT
    QML_ELEMENT
    /// The colour of each number, from 1.
    Q_PROPERTY(QList<QColor> colors MEMBER _colors)
    Q_PROPERTY(int number MEMBER _number NOTIFY Changed)
    Q_PROPERTY(QColor numberColor READ NumberColor NOTIFY Changed)

public:
    AnswerOptionItem();

    void Init(const QString& answer, int number);
    QColor NumberColor() const { return _colors.value(_number - 1, Qt::gray); }

signals:
    void OnClick(const QString& answer);

private:
    QList<QColor> _colors;
    QString _answer;
    int _number = 1;
};

} // namespace movra::slides
