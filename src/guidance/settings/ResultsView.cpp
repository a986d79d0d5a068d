/*
 * Shows the results folder and lets the user choose another. A chosen folder is written to the
 * settings only; their change signal then updates the record and QML, so changes made elsewhere
 * take the same path.
 */
#include "guidance/settings/ResultsView.h"

#include "core/settings/ILocalSettings.h"
#include "core/texts/TextFieldData.h"
#include "guidance/settings/TextIds.h"
#include "platform/system/Files.h"
#include "ui/files/FileDialogs.h"

namespace movra::guidance {

using core::ILocalSettings;

void ResultsView::Inject(ILocalSettings& localSettings, ui::FileDialogs& fileDialogs)
{
    _localSettings = &localSettings;
    _fileDialogs = &fileDialogs;
}

void ResultsView::Start()
{
    const auto data = std::make_shared<ResultsData>();
    data->SetEmail(_localSettings->GetResultEmail());
    data->SetSavePath(_localSettings->GetResultPath());
    UpdateData(data);

    // The record is the receiver, so this connection ends with it.
    connect(_localSettings, &ILocalSettings::ResultEmailChanged, data.get(), &ResultsData::SetEmail);
    connect(_localSettings, &ILocalSettings::ResultPathChanged, this, [this](const QString& path) {
        Data()->SetSavePath(path);
        emit Changed();
    });
    connect(_savePathButton, &ui::Button::Clicked, this, &ResultsView::ChooseFolder);
}

void ResultsView::ChooseFolder()
{
    _fileDialogs->OpenFolder(this, core::TextFieldData::GetText(TextId::ChooseResultsFolder),
                             ExpandHome(_localSettings->GetResultPath()), false, [this](const QStringList& folders) {
                                 // An empty list means that no folder was chosen, and the stored
                                 // path stays.
                                 if (!folders.isEmpty())
                                     _localSettings->SetResultPath(folders.first());
                             });
}

} // namespace movra::guidance
