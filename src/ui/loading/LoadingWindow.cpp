/*
 * Shows what a loading source reports: its text is read once, when the source is set, and its
 * percentage on each tick. The same tick rotates the tips, taken from a shuffled list that is
 * refilled when it runs out.
 */
#include "ui/loading/LoadingWindow.h"

#include "core/texts/TextFieldData.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/util/Random.h"

namespace movra::ui {

LoadingWindow::LoadingWindow()
{
    _closeOnSceneChange = false;
    _animateWindow = false;
}

void LoadingWindow::SetProcessSource(const core::ILoadingTextSource* process)
{
    ChangeLoadingProcess(process ? process->LoadingText() : QString());
    // A null source, or one without a percentage, gives null here, which also turns the percentage
    // off.
    _percentagesSource = dynamic_cast<const core::ILoadingPercentageSource*>(process);
    SetPercentageEnabled(_percentagesSource != nullptr);

    // The window outlives the scene that its source may belong to.
    disconnect(_sourceDestroyed);
    // The previous connection had to go first, or the end of the old source would clear the
    // pointer to the new one.
    if (const auto* object = dynamic_cast<const QObject*>(process))
        _sourceDestroyed = connect(object, &QObject::destroyed, this, [this] { _percentagesSource = nullptr; });
}

void LoadingWindow::ChangeLoadingProcess(const QString& process)
{
    _loadingProcess = process;
    emit Changed();
}

void LoadingWindow::ChangeLoadingPercentage(int percentage)
{
    // Tick calls this every frame while there is a percentage source, so only a different value is
    // signalled.
    if (std::exchange(_percentage, percentage) != percentage)
        emit Changed();
}

void LoadingWindow::SetPercentageEnabled(bool isEnabled)
{
    _percentageEnabled = isEnabled;
    emit Changed();
}

void LoadingWindow::EnableCancelButton(std::function<void()> cancel)
{
    connect(_cancel, &Button::Clicked, this, std::move(cancel));
    _cancel->setVisible(true);
}

void LoadingWindow::Close()
{
    WindowBase::Close();
    // Tick must not read the source after closing, when the caller may let it go.
    _percentagesSource = nullptr;
}

void LoadingWindow::OnEnable()
{
    ShowNextTip();
}

void LoadingWindow::Tick()
{
    if (_percentagesSource)
        ChangeLoadingPercentage(_percentagesSource->PercentageValue());
    _tipSecondsLeft -= FrameLoop::Instance().DeltaTime();
    if (_tipSecondsLeft <= 0)
        ShowNextTip();
}

void LoadingWindow::ShowNextTip()
{
    // The time is reset even when there is no tip to show, so texts that are not loaded yet are
    // asked for again after 10 seconds and not on every tick.
    _tipSecondsLeft = TIP_STAY_SECONDS;
    if (_tips.isEmpty() && core::TextFieldData::IsDataLoaded())
        _tips = Extensions::Shuffle(core::TextFieldData::GetAllTips());
    if (_tips.isEmpty())
        return;
    _tip = _tips.takeFirst();
    emit Changed();
}

LoadingWindow* CreateLoadingWindow(WindowFactory& factory)
{
    return factory.Create<LoadingWindow>({"ui/loading/LoadingWindowTemplate.qml", WindowKind::Many});
}

} // namespace movra::ui
