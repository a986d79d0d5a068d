/*
 * Collects judged answers and quiz answers along with the time spent, and puts a question in the
 * way of leaving the scene. If the user agrees, a chain of windows asks for an e-mail address and
 * then a name and group, after which the report is exported, mailed if an address was entered, and
 * opened. `Clear` drops the collected state after an export or a refusal, and on a scene load.
 * `_dialog` follows the chain, so that one place can tell whether a window is open and close it.
 */
#include "exercises/report/PdfTrialListener.h"

#include "core/localization/ILocalizationSettings.h"
#include "core/log/Log.h"
#include "core/mail/EmailSender.h"
#include "core/scenes/PreSceneClose.h"
#include "core/scenes/SceneLoader.h"
#include "core/settings/ILocalSettings.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "exercises/quiz/QuizTest.h"
#include "exercises/report/TextIds.h"
#include "exercises/session/JudgedAnswers.h"
#include "exercises/trials/Trial.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/controls/TextIds.h"
#include "ui/files/ExternalFileOpener.h"
#include "ui/mail/SendEmailWindow.h"
#include "ui/message/CustomWindow.h"
#include "ui/system/AskUserNameWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTime>

namespace movra::exercises {

using core::TextFieldData;

namespace {

/// Tells of a mail that was refused before it left as well as of one that failed on the way.
Task<> MailReport(QString receiver, QString path)
{
    // The parameters are taken by value, because the coroutine may still run when the caller's
    // strings are gone.
    const QString text = TextFieldData::GetText(TextId::TestResults);
    co_await core::EmailSender::SendMessageOrWarn(text, text, receiver, {path},
                                                  [folder = ReportEvents::FolderOf(path)](core::MailOutcome outcome) {
                                                      if (outcome != core::MailOutcome::Sent)
                                                          emit PdfTrialListener::Events().OnMailFailed(folder, outcome);
                                                  });
}

} // namespace

QString ReportEvents::FolderOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

ReportEvents& PdfTrialListener::Events()
{
    // Not tied to a listener, so a mail that fails after the scene has closed can still be
    // reported.
    static ReportEvents events;
    return events;
}

void PdfTrialListener::Inject(ui::WindowFactory& windowFactory, core::PreSceneClose& preSceneClose,
                              core::SceneLoader& sceneLoader, core::ILocalizationSettings& localizationSettings,
                              core::ILocalSettings& localSettings, ui::ExternalFileOpener& fileOpener, IDevice& device,
                              core::IDirectoryPath& directoryPath)
{
    _windowFactory = &windowFactory;
    _preSceneClose = &preSceneClose;
    _sceneLoader = &sceneLoader;
    _localizationSettings = &localizationSettings;
    _localSettings = &localSettings;
    _fileOpener = &fileOpener;
    // The exporter holds references and so can only be built once they arrive; `Inject` must run
    // before an export.
    _exporter.emplace(device, directoryPath);
}

void PdfTrialListener::Start()
{
    connect(_sceneLoader, &core::SceneLoader::OnSceneLoad, this, &PdfTrialListener::Clear);
    // Answers arrive from two sources, and both end in `RegisterUserAnswer`.
    ListenToJudgedAnswers(this, std::bind_front(&PdfTrialListener::RegisterUserAnswer, this));
    connect(&QuizTest::Events(), &QuizEvents::OnAnyUserAnswer, this, &PdfTrialListener::RegisterUserAnswer);

    // Trials and quizzes share one flag, so time counts only while one of them runs.
    connect(&Trial::Events(), &TrialEvents::OnBegin, this, [this] { _timerOn = true; });
    connect(&Trial::Events(), &TrialEvents::OnEnd, this, [this] { _timerOn = false; });
    connect(&QuizTest::Events(), &QuizEvents::OnBegin, this, [this] { _timerOn = true; });
    for (const auto over : {&QuizEvents::OnEnd, &QuizEvents::OnAbort})
        connect(&QuizTest::Events(), over, this, [this] { _timerOn = false; });
}

void PdfTrialListener::Tick()
{
    // The time adds up over several trials and quizzes until `Clear` resets it.
    if (_timerOn)
        _secondsSpent += FrameLoop::Instance().DeltaTime();
}

void PdfTrialListener::RegisterUserAnswer(const TrialInfo& info, const TrialAnswer& answer)
{
    // The latest answer's info replaces the earlier one, so the report's head describes the last
    // trial, while the table lists every answer since the last `Clear`.
    _savedTrialInfo = info;
    _savedTrialAnswers.push_back(answer);
    AskUserToSaveResultsOnClose();
}

void PdfTrialListener::AskUserToSaveResultsOnClose()
{
    _preSceneClose->Enqueue(this, [this] { AskUserToExportPdf(); });
}

void PdfTrialListener::AskUserToExportPdf()
{
    // At once, because the global buttons lie above the windows and can be pressed again.
    AskUserToSaveResultsOnClose();
    // A second attempt to leave keeps the window that is already open.
    if (_dialog && !_dialog->IsClosing())
        return;

    // The button callbacks hold a guarded pointer instead of `this`, so a click after the listener
    // is destroyed does nothing.
    const auto action = [alive = QPointer(this)](void (PdfTrialListener::*step)()) {
        return [alive, step] {
            if (alive)
                std::invoke(step, *alive);
        };
    };
    // Yes starts the chain of windows, and No discards the answers and leaves. Cancel has no
    // callback: the window goes, the answers stay, and the question queued above waits for the
    // next attempt to leave.
    _dialog = ui::CreateCustomWindow(*_windowFactory, {.Title = TextFieldData::GetText(TextId::ExportResultsQuestion),
                                                       .Buttons = {{.Label = TextFieldData::GetText(TextId::Yes),
                                                                    .MainButton = true,
                                                                    .OnClick = action(&PdfTrialListener::AskForEmail)},
                                                                   {.Label = TextFieldData::GetText(TextId::No),
                                                                    .OnClick = action(&PdfTrialListener::ClearAndExit)},
                                                                   {.Label = TextFieldData::GetText(TextId::Cancel)}},
                                                       .CloseOnOutsideClick = true});
}

void PdfTrialListener::AskForEmail()
{
    auto* window = ui::CreateSendMailWindow(*_windowFactory, std::make_shared<ui::SendEmailData>(ui::SendEmailData{
                                                                 .Email = _localSettings->GetResultEmail()}));
    _dialog = window;
    window->EnableNameInput(false);
    // An empty address shows an error and keeps the window open. A filled one is stored before
    // `Close`, since closing leads straight on to the next step.
    connect(window, &ui::SendEmailWindow::OnSendClick, this, [this, window](const auto& data) {
        if (data->Email.trimmed().isEmpty())
            return window->ShowEmailError("Email should not be empty");
        _enteredEmail = data->Email;
        window->Close();
    });
    // Closing without sending leads on as well, so the address is optional. The single shot keeps
    // a repeated signal from opening the name window twice.
    connect(window, &ui::WindowBase::OnClose, this, &PdfTrialListener::AskUserName, Qt::SingleShotConnection);
}

void PdfTrialListener::AskUserName()
{
    auto* window = ui::CreateAskUserNameWindow(*_windowFactory);
    _dialog = window;
    // Only accepting goes on to the export; closing this window otherwise leaves answers and
    // queued question as they are.
    connect(window, &ui::AskUserNameWindow::OnAccept, this, &PdfTrialListener::RecordUserNameAndExit);
}

void PdfTrialListener::RecordUserNameAndExit(const ui::AskUserNameData& user)
{
    // Filled in just before the export, because each new answer overwrites the whole info.
    _savedTrialInfo.Name = user.Name;
    _savedTrialInfo.Group = user.Group;
    try {
        ExportAndShow();
    } catch (const std::exception& failure) {
        // The answers stay, and the window says so; the user may choose another folder and leave again.
        core::Log::PrintWarning("The report was not written: " + QString::fromUtf8(failure.what()));
        ShowExportError();
        return;
    }
    // Reached only after a written report, since this step discards the answers.
    ClearAndExit();
}

void PdfTrialListener::ExportAndShow()
{
    _savedTrialInfo.TimeSpent = SecondsToString(_secondsSpent);
    const QString path =
        _exporter->Export(_savedTrialInfo, _savedTrialAnswers, _localizationSettings->SelectedLocaleCode());
    // The loader outlives this scene, and so must the sending.
    if (!_enteredEmail.isEmpty())
        Spawn(_sceneLoader, MailReport(_enteredEmail, path));
    // A report that no program opens still counts as exported: the event names its folder, and
    // leaving goes on.
    if (!_fileOpener->OpenFile(path))
        emit Events().OnNotOpened(ReportEvents::FolderOf(path));
}

void PdfTrialListener::ShowExportError()
{
    _dialog = ui::CreateCustomWindow(*_windowFactory,
                                     {.Title = TextFieldData::GetText(TextId::Error),
                                      .Text = TextFieldData::GetText(TextId::ReportNotWritten),
                                      .Buttons = {{.Label = TextFieldData::GetText(TextId::Ok), .MainButton = true}}});
}

void PdfTrialListener::ClearAndExit()
{
    // Takes the question off the queue first, so that leaving does not meet it again.
    Clear();
    _preSceneClose->ContinueLeaving();
}

void PdfTrialListener::Clear()
{
    _preSceneClose->Remove(this);
    _timerOn = false;
    _secondsSpent = 0;
    _savedTrialAnswers.clear();
    _enteredEmail.clear();
    // A scene change closes the e-mail window, which opens the next one.
    if (_dialog && !_dialog->IsClosing()) {
        // Cut off before `Close`, so the e-mail window's `OnClose` does not call `AskUserName`.
        _dialog->disconnect(this);
        _dialog->Close();
    }
}

QString PdfTrialListener::SecondsToString(double seconds)
{
    // Rounds to milliseconds, and the format then drops the part below a second: 75.4 gives
    // "01:15" and 3725 gives "01:02:05".
    const QTime time = QTime(0, 0).addMSecs(qRound(seconds * 1000));
    return time.toString(time.hour() > 0 ? "HH:mm:ss" : "mm:ss");
}

} // namespace movra::exercises
