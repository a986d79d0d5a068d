#pragma once

#include "platform/stage/Component.h"
#include "platform/stage/Widget.h"

namespace movra {
class IDisplay;
}

namespace movra::core {

class ILocalSettings;

/// The frame rate that the last frame's duration amounts to.
double LastFrameRate();

/// Shows the frame rate, in developer mode and while the setting allows it.
class FpsView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(QString fps MEMBER _fps NOTIFY Changed)

public:
    void Inject(ILocalSettings& localSettings) { _localSettings = &localSettings; }

protected:
    void Awake() override;
    void Tick() override;

private:
    void Apply(bool isEnabled);

    ILocalSettings* _localSettings = nullptr;
    QString _fps;
    int _frames = 0;
    double _seconds = 0;
};

/// Averages the frame rate over three seconds at a time.
class FpsCalculator : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double averageFps READ AverageFps NOTIFY OnAverageFpsUpdate)

public:
    double AverageFps() const { return _averageFps; }

signals:
    void OnAverageFpsUpdate(double averageFps);

protected:
    void Tick() override;

private:
    double _averageFps = 0;
    double _sum = 0;
    int _samples = 0;
    double _seconds = 0;
};

/// Limits the frame rate while a template is being worked on. In the application it lifts the limit and removes its
/// item.
class FramerateLimiter : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    /// -1 is the platform's default.
    Q_PROPERTY(int limit MEMBER _limit)
    Q_PROPERTY(bool isAuthoring MEMBER _isAuthoring)

public:
    void Inject(IDisplay& display) { _display = &display; }
    void LimitFps();

protected:
    void Start() override;

private:
    IDisplay* _display = nullptr;
    int _limit = -1;
    bool _isAuthoring = false;
};

} // namespace movra::core
