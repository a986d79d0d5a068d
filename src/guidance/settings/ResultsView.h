/*
 * Declares a panel that shows a path held in its record and opens a folder dialog from a button.
 * QML reads the path through a property, refreshed by `Changed`.
 */
#pragma once

#include "guidance/settings/SettingsRecords.h"
#include "ui/controls/Button.h"
#include "ui/windows/View.h"

namespace movra::core {
class ILocalSettings;
}
namespace movra::ui {
class FileDialogs;
}

namespace movra::guidance {

/// The settings panel for the folder that exported results go to.
class ResultsView : public ui::View<ResultsData>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(QString savePath READ SavePath NOTIFY Changed)
    Q_PROPERTY(movra::ui::Button* savePathButton MEMBER _savePathButton)

public:
    void Inject(core::ILocalSettings& localSettings, ui::FileDialogs& fileDialogs);

private:
    void Start() override;
    void Init() override { emit Changed(); }
    // QML may read the property before `Start` has set a record, hence the empty string.
    QString SavePath() const { return Data() ? Data()->SavePath() : QString(); }
    void ChooseFolder();

    core::ILocalSettings* _localSettings = nullptr;
    ui::FileDialogs* _fileDialogs = nullptr;
    ui::Button* _savePathButton = nullptr;
};

} // namespace movra::guidance
