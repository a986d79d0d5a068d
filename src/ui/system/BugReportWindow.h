/*
 * Declares the window in which a user describes a problem and sends it. The window holds the
 * controls and the services, while the controller holds the draft and the sending, so either can
 * go on after the window has closed.
 */
#pragma once

#include "ui/images/Picture.h"
#include "ui/profiles/InputFieldEmail.h"
#include "ui/system/BugReportController.h"
#include "ui/windows/WindowFactory.h"

namespace movra {
class IDevice;
class IDisplay;
} // namespace movra

namespace movra::ui {

class EmailProvider;
class ScreenCapturer;
class WindowBackgroundShadow;

/// Lets the user mail a problem, with a picture of the screen behind the window and the log.
class BugReportWindow : public Window<>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(WindowBase)
    Q_PROPERTY(movra::ui::Picture* screenshot MEMBER _screenshot)
    Q_PROPERTY(movra::ui::InputField* message MEMBER _message)
    Q_PROPERTY(movra::ui::InputFieldEmail* email MEMBER _email)
    Q_PROPERTY(movra::ui::Button* report MEMBER _report)

public:
    // Forwards to the events shared by all reports, so a listener needs neither a window nor a
    // controller.
    static BugReportEvents& Events() { return BugReportController::Events(); }

    void Inject(ScreenCapturer& screenCapturer, WindowBackgroundShadow& shadow, BugReportController& controller,
                EmailProvider& emailProvider, IDevice& device, IDisplay& display);
    // Stores the message in the controller before the base class closes the window, so a click
    // outside does not lose the draft.
    void Close() override;

protected:
    void Init() override;
    void Start() override;
    void OutsideClick() override { Close(); }

private:
    Task<> TakeScreenshot();
    void Report();
    // Runs when sending has ended and the window still exists.
    void EmailSent(bool sent);

    // The services are set by Inject and not owned here; Init and Start already use some of them,
    // so injection must come first.
    ScreenCapturer* _screenCapturer = nullptr;
    WindowBackgroundShadow* _shadow = nullptr;
    BugReportController* _controller = nullptr;
    EmailProvider* _emailProvider = nullptr;
    IDevice* _device = nullptr;
    IDisplay* _display = nullptr;
    // The controls are assigned through the properties above, and these pointers become null when
    // a control is destroyed.
    QPointer<Picture> _screenshot;
    QPointer<InputField> _message;
    QPointer<InputFieldEmail> _email;
    QPointer<Button> _report;
};

BugReportWindow* CreateBugReport(WindowFactory& factory);

} // namespace movra::ui
