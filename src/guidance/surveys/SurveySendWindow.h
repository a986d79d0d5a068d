#pragma once

#include "guidance/feedback/SenderForm.h"
#include "ui/windows/WindowFactory.h"

namespace movra::ui {
class EmailProvider;
}

namespace movra::guidance {

class DataSender;

/// The answers to a survey.
struct SurveySendData
{
    struct Answer
    {
        QString Question;
        QString Text;
    };

    QString Name() const { return QString("survey_%1").arg(Id); }
    /// Questions with equal texts share one answer.
    void SetAnswer(const QString& question, const QString& text);
    /// A numbered list, as HTML.
    QString AnswersAsEmailString() const;

    int Id = 0;
    std::vector<Answer> UserAnswers;
};

/// Sends a survey's answers by mail and as a usage event, with the user's address or without.
class SurveySendWindow : public ui::Window<SurveySendData>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(WindowBase)
    Q_PROPERTY(movra::guidance::SenderForm* senderForm MEMBER _senderForm)
    Q_PROPERTY(movra::ui::Button* send MEMBER _send)

public:
    void Inject(ui::EmailProvider& emailProvider, DataSender& dataSender);

signals:
    void OnComplete();

protected:
    void Start() override;

private:
    void Send();

    ui::EmailProvider* _emailProvider = nullptr;
    DataSender* _dataSender = nullptr;
    QPointer<SenderForm> _senderForm;
    QPointer<ui::Button> _send;
};

SurveySendWindow* CreateSurveySendWindow(ui::WindowFactory& factory, std::shared_ptr<SurveySendData> data);

} // namespace movra::guidance
