#pragma once

#include "platform/stage/Widget.h"

namespace movra::exercises {

/// The text of a quiz question with its number. It never counts back, so each quiz gets a new one. Its look is
/// `QuizHeader`.
class Header : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuizHeaderBase)
    Q_PROPERTY(QString question MEMBER _question NOTIFY Changed)
    Q_PROPERTY(int currentQuestion MEMBER _currentQuestion NOTIFY Changed)
    Q_PROPERTY(int totalQuestions MEMBER _totalQuestions NOTIFY Changed)
    Q_PROPERTY(bool countQuestions MEMBER _countQuestions NOTIFY Changed)

public:
    /// A new header inside `parent`, which must come from a template.
    static Header* Create(QQuickItem& parent);

    void Init(int totalQuestions, bool countQuestions);
    void Iterate(const QString& question);

private:
    QString _question;
    int _currentQuestion = 0;
    int _totalQuestions = 0;
    bool _countQuestions = false;
};

} // namespace movra::exercises
