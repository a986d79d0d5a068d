/*
 * Runs the bug report window from the first screenshot to the sent mail. Init restores an unsent
 * draft, Start captures the screen, and Report checks the input and passes it to the controller.
 * The answer returns through EmailSent, which closes the window or lets the user try again. The
 * draft lives in the controller, so it outlasts the window.
 */
#include "ui/system/BugReportWindow.h"

#include "core/log/Log.h"
#include "core/texts/TextFieldData.h"
#include "platform/system/IDevice.h"
#include "ui/images/ScreenCapturer.h"
#include "ui/images/TextureUtils.h"
#include "ui/mail/EmailProvider.h"
#include "ui/system/TextIds.h"
#include "ui/windows/WindowBackgroundShadow.h"

#include <cmath>

namespace movra::ui {

namespace {

constexpr int ScreenshotHeight = 720;
constexpr int ShortestMessage = 10;

} // namespace

void BugReportWindow::Inject(ScreenCapturer& screenCapturer, WindowBackgroundShadow& shadow,
                             BugReportController& controller, EmailProvider& emailProvider, IDevice& device,
                             IDisplay& display)
{
    _screenCapturer = &screenCapturer;
    _shadow = &shadow;
    _controller = &controller;
    _emailProvider = &emailProvider;
    _device = &device;
    _display = &display;
}

void BugReportWindow::Init()
{
    // Reading the flag also clears it, so a sent report keeps its old text out of one new window
    // only; later drafts are restored again.
    if (!std::exchange(_controller->IsEmailSent, false))
        _message->SetText(_controller->BugDescription);
}

void BugReportWindow::Start()
{
    connect(_report, &Button::Clicked, this, &BugReportWindow::Report);
    Spawn(this, TakeScreenshot());
    _message->Select();
    core::Log::LogAppInfo(*_device, *_display);
}

Task<> BugReportWindow::TakeScreenshot()
{
    // The window and its shadow are left out of the picture, which should show what lies behind
    // them.
    const QList<QPointer<QQuickItem>> hidden{this, _shadow->Shadow()};
    const QImage screen = co_await _screenCapturer->Capture(hidden);
    // Without a capture the picture stays as it is. Past this point the image has a height, so the
    // division below is defined.
    if (screen.isNull())
        co_return;
    // Keeps the proportions at the fixed height: 1366 x 768 gives 1280.625, so the width becomes
    // 1281.
    const int width = int(std::nearbyint(double(screen.width()) / screen.height() * ScreenshotHeight));
    _screenshot->SetImage(GPUTextureScaler::Scaled(screen, width, ScreenshotHeight));
}

void BugReportWindow::Report()
{
    if (!_email->IsValueValid())
        return;
    // Spaces at the ends do not count towards the minimum, though the message is passed on as
    // typed.
    if (_message->Text().trimmed().size() < ShortestMessage) {
        GetComponent<InputFieldError>(*_message)->ShowError(core::TextFieldData::GetText(TextId::MessageTooShort));
        return;
    }
    // Disabled until the result arrives, so that one report is not sent twice by repeated clicks.
    _report->SetInteractable(false);
    _controller->Send({.Title = _device->UniqueId().left(6).toUpper() + " - " + _email->GetValue(),
                       .Message = _message->Text(),
                       .Receiver = _emailProvider->GetEmail(EmailType::BugReport),
                       .Screenshot = _screenshot->Image()},
                      [self = QPointer(this)](bool sent) {
                          // Sending may outlast the window, in which case the callback does
                          // nothing.
                          if (self)
                              self->EmailSent(sent);
                      });
}

void BugReportWindow::EmailSent(bool sent)
{
    if (sent)
        Close();
    else
        _report->SetInteractable(true);
}

void BugReportWindow::Close()
{
    // Saved on every close, even after a successful report; Init then uses IsEmailSent to skip
    // that text.
    _controller->BugDescription = _message->Text();
    WindowBase::Close();
}

BugReportWindow* CreateBugReport(WindowFactory& factory)
{
    return factory.Create<BugReportWindow>({"ui/system/BugReportTemplate.qml"});
}

} // namespace movra::ui
