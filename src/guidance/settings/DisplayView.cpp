/*
 * Fills the display panel from the local settings and keeps the two in step. Preparation waits
 * until the settings are initialised, builds a record and then starts following outside changes. A
 * user's choice goes to the record and the settings; a change in the settings goes to the record
 * and the control, silently.
 */
#include "guidance/settings/DisplayView.h"

#include "core/settings/ILocalSettings.h"
#include "core/texts/TextFieldData.h"
#include "guidance/settings/TextIds.h"

namespace movra::guidance {

using core::ILocalSettings;

namespace {

QString QualityText(const QString& levelName)
{
    // Holds text ids rather than texts, so each call looks the wording up afresh. A level name not
    // listed here is shown as it is.
    static const QHash<QString, int> codes{{"High", TextId::HighQuality},
                                           {"High_Android", TextId::HighQuality},
                                           {"Low", TextId::LowQuality},
                                           {"Low_Android", TextId::LowQuality}};
    return codes.contains(levelName) ? core::TextFieldData::GetText(codes[levelName]) : levelName;
}

} // namespace

void DisplayView::Start()
{
    // The settings may load later than the panel. The single-shot connection keeps `Prepare` from
    // running again, which would connect the handlers of `FollowSettings` twice.
    if (_localSettings->IsInit())
        Prepare();
    else
        connect(_localSettings, &ILocalSettings::OnInit, this, &DisplayView::Prepare, Qt::SingleShotConnection);
}

void DisplayView::Prepare()
{
    const auto data = std::make_shared<DisplayData>();
    for (const auto& resolution : _localSettings->GetResolutions())
        data->Resolutions.append(QString("%1 x %2").arg(resolution.width).arg(resolution.height));
    // `value` returns an empty string for an index outside the list, where plain indexing would be
    // invalid.
    data->SetActiveResolution(data->Resolutions.value(_localSettings->GetActiveResolutionIndex()));
    for (const QString& levelName : _localSettings->GetQualitySettings())
        data->GraphicQualities.append(QualityText(levelName));
    data->SetActiveGraphicQuality(data->GraphicQualities.value(_localSettings->GetCurrentQualitySetting()));
    data->DynamicResolutionEnabled = _localSettings->IsDynamicResolutionEnabled();
    UpdateData(data);
    // Comes after `UpdateData` because the handlers write to the record.
    FollowSettings();
}

// Expects the record to be set. The controls are filled silently and connected last, so showing
// stored values doesn't write them back to the settings.
void DisplayView::Init()
{
    _resolution->SetOptions(Data()->Resolutions);
    _resolution->SetValueWithoutNotify(Data()->Resolutions.indexOf(Data()->ActiveResolution()));
    _graphicQuality->SetOptions(Data()->GraphicQualities);
    _graphicQuality->SetValueWithoutNotify(Data()->GraphicQualities.indexOf(Data()->ActiveGraphicQuality()));
    _dynamicResolutionToggle->SetIsOnWithoutNotify(Data()->DynamicResolutionEnabled);

    connect(_resolution, &ui::Dropdown::ValueChanged, this, [this](int index) {
        Data()->SetActiveResolution(_resolution->Caption());
        _localSettings->ChangeResolution(index);
    });
    connect(_graphicQuality, &ui::Dropdown::ValueChanged, this, [this](int index) {
        Data()->SetActiveGraphicQuality(_graphicQuality->Caption());
        _localSettings->SetQualitySettings(index);
    });
    connect(_dynamicResolutionToggle, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
        Data()->DynamicResolutionEnabled = isOn;
        _localSettings->EnableDynamicResolution(isOn);
    });
}

void DisplayView::FollowSettings()
{
    // The silent setter keeps a change that came from the settings from being sent back to them.
    // The index is set before the caption is read: with "1280 x 720" and "1920 x 1080" listed,
    // index 1 makes "1920 x 1080" active.
    connect(_localSettings, &ILocalSettings::ResolutionChanged, this, [this](int index) {
        _resolution->SetValueWithoutNotify(index);
        Data()->SetActiveResolution(_resolution->Caption());
    });
    connect(_localSettings, &ILocalSettings::QualitySettingsChanged, this, [this](int index) {
        _graphicQuality->SetValueWithoutNotify(index);
        Data()->SetActiveGraphicQuality(_graphicQuality->Caption());
    });
    connect(_localSettings, &ILocalSettings::DynamicResolutionEnabledChanged, this, [this](bool isOn) {
        _dynamicResolutionToggle->SetIsOnWithoutNotify(isOn);
        Data()->DynamicResolutionEnabled = isOn;
    });
}

} // namespace movra::guidance
