#pragma once

#include "core/loading/ILoadingSource.h"
#include "ui/windows/WindowFactory.h"

#include <functional>

namespace movra::ui {

/// Covers the application while something long runs, and stays across scene changes until its caller closes it.
class LoadingWindow : public Window<>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString loadingProcess READ LoadingProcess NOTIFY Changed)
    Q_PROPERTY(QString loadingPercentage READ LoadingPercentage NOTIFY Changed)
    Q_PROPERTY(int percentage MEMBER _percentage NOTIFY Changed)
    Q_PROPERTY(bool percentageEnabled READ IsPercentageEnabled NOTIFY Changed)
    Q_PROPERTY(QString tip READ Tip NOTIFY Changed)
    Q_PROPERTY(movra::ui::Button* cancel MEMBER _cancel)

public:
    static constexpr double TIP_STAY_SECONDS = 10;

    LoadingWindow();

    /// Shows the step's text as it is now, and follows its percentage when it has one. A source that is no `QObject`
    /// must outlive the window or be replaced.
    void SetProcessSource(const core::ILoadingTextSource* process);
    void SetProcessSource(const core::ILoadingTextSource& process) { SetProcessSource(&process); }
    void ChangeLoadingProcess(const QString& process);
    void ChangeLoadingPercentage(int percentage);
    void SetPercentageEnabled(bool isEnabled);
    /// Shows the cancel button and adds a listener to it. Closing the window is left to the caller.
    void EnableCancelButton(std::function<void()> cancel);
    void Close() override;

    const QString& LoadingProcess() const { return _loadingProcess; }
    QString LoadingPercentage() const { return QString("%1%").arg(_percentage); }
    bool IsPercentageEnabled() const { return _percentageEnabled; }
    const QString& Tip() const { return _tip; }

protected:
    void OnEnable() override;
    void Tick() override;

private:
    void ShowNextTip();

    QString _loadingProcess;
    int _percentage = 0;
    bool _percentageEnabled = false;
    QString _tip;
    QStringList _tips;
    double _tipSecondsLeft = 0;
    QPointer<Button> _cancel;
    const core::ILoadingPercentageSource* _percentagesSource = nullptr;
    QMetaObject::Connection _sourceDestroyed;
};

LoadingWindow* CreateLoadingWindow(WindowFactory& factory);

} // namespace movra::ui
