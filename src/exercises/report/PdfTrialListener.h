#pragma once

#include "core/mail/EmailSender.h"
#include "exercises/report/PdfExporter.h"
#include "platform/stage/Component.h"

#include <QPointer>

namespace movra::core {
class ILocalizationSettings;
class ILocalSettings;
class PreSceneClose;
class SceneLoader;
} // namespace movra::core

namespace movra::ui {
struct AskUserNameData;
class ExternalFileOpener;
class WindowBase;
class WindowFactory;
} // namespace movra::ui

namespace movra::exercises {

/// The process-wide events of the results report. Each names the folder that holds the report.
class ReportEvents : public QObject
{
    Q_OBJECT

public:
    /// The folder of a report's file, as these events name it.
    static QString FolderOf(const QString& path);

signals:
    /// The report was written, and the mail with it was refused or could not be sent, for that reason.
    void OnMailFailed(const QString& folder, movra::core::MailOutcome why);
    /// The report was written, and no program opened it.
    void OnNotOpened(const QString& folder);
};

/// Keeps the answers given in a course scene and the time they took, and offers a report when the learner leaves.
/// The question stays queued until the answers are exported or discarded, so no way out of the scene loses them.
class PdfTrialListener : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)

public:
    static ReportEvents& Events();

    void Inject(ui::WindowFactory& windowFactory, core::PreSceneClose& preSceneClose, core::SceneLoader& sceneLoader,
                core::ILocalizationSettings& localizationSettings, core::ILocalSettings& localSettings,
                ui::ExternalFileOpener& fileOpener, IDevice& device, core::IDirectoryPath& directoryPath);

    /// With hours from the first full hour on.
    static QString SecondsToString(double seconds);

protected:
    void Start() override;
    void Tick() override;

private:
    void RegisterUserAnswer(const TrialInfo& info, const TrialAnswer& answer);
    void AskUserToSaveResultsOnClose();
    void AskUserToExportPdf();
    void AskForEmail();
    void AskUserName();
    void RecordUserNameAndExit(const ui::AskUserNameData& user);
    void ExportAndShow();
    void ShowExportError();
    void ClearAndExit();
    void Clear();

    ui::WindowFactory* _windowFactory = nullptr;
    core::PreSceneClose* _preSceneClose = nullptr;
    core::SceneLoader* _sceneLoader = nullptr;
    core::ILocalizationSettings* _localizationSettings = nullptr;
    core::ILocalSettings* _localSettings = nullptr;
    ui::ExternalFileOpener* _fileOpener = nullptr;
    std::optional<PdfExporter> _exporter;

    bool _timerOn = false;
    double _secondsSpent = 0;
    QString _enteredEmail;
    TrialInfo _savedTrialInfo;
    std::vector<TrialAnswer> _savedTrialAnswers;
    /// The latest window of the export dialog.
    QPointer<ui::WindowBase> _dialog;
};

} // namespace movra::exercises
