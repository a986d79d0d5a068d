/*
 * Declares the rating window, its input record and the function that creates it. QML fills in the
 * controls through properties, and `Inject` supplies the services; both must be in place before
 * `Start` uses them. `Changed` tells QML to read the question and the rating again.
 */
#pragma once

#include "guidance/feedback/SenderForm.h"
#include "ui/util/ObjectList.h"
#include "ui/windows/WindowFactory.h"

namespace movra::ui {
class EmailProvider;
}

namespace movra::guidance {

class DataSender;
class Notifications;

struct RateUsData
{
    enum class RateType { App = 0, Course = 1 };

    RateType Rate = RateType::App;
};

/// Asks for one to five stars and a few words, about the application or the open course.
class RateUsWindow : public ui::Window<RateUsData>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(WindowBase)
    Q_PROPERTY(QString contentText MEMBER _contentText NOTIFY Changed)
    Q_PROPERTY(int rating READ GetRating NOTIFY Changed)
    Q_PROPERTY(QQmlListProperty<movra::ui::Toggle> stars READ Stars)
    Q_PROPERTY(movra::ui::InputField* feedbackInput MEMBER _feedbackInput)
    Q_PROPERTY(movra::guidance::SenderForm* senderForm MEMBER _senderForm)
    Q_PROPERTY(movra::ui::Button* submit MEMBER _submit)

public:
    void Inject(Notifications& notifications, ui::EmailProvider& emailProvider, DataSender& dataSender);

    /// 1 to 5, or -1 before a star is chosen.
    int GetRating() const;

signals:
    /// The rating was submitted.
    void OnComplete();

protected:
    void Start() override;
    // Closes without `OnComplete`, so a listener can tell a dismissal from a submitted rating.
    void OutsideClick() override { Close(); }

private:
    QQmlListProperty<ui::Toggle> Stars() { return _stars.Property(this); }
    void UpdateAvailability();
    void Submit();

    Notifications* _notifications = nullptr;
    ui::EmailProvider* _emailProvider = nullptr;
    DataSender* _dataSender = nullptr;
    QString _contentText;
    // Their order is the scale: the first star counts as 1.
    ui::ObjectList<ui::Toggle> _stars;
    // Like the other `QPointer` members, it becomes null if the QML item is destroyed.
    QPointer<ui::InputField> _feedbackInput;
    QPointer<SenderForm> _senderForm;
    QPointer<ui::Button> _submit;
};

RateUsWindow* CreateRateUsWindow(ui::WindowFactory& factory, RateUsData data);

} // namespace movra::guidance
