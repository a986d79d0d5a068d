#pragma once

#include <QObject>
#include <QSize>
#include <QStringList>

namespace movra {

/// What the graphics adapter can do.
struct GraphicsInfo
{
    QString deviceName = "Unknown";
    bool supportsComputeShaders = false;
    bool supportsRandomWriteTargets = false;
    QString copyTextureSupport = "None";
};

/// The screen and how the 3D view is drawn on it.
class IDisplay : public QObject
{
    Q_OBJECT

public:
    static constexpr int HIGH_QUALITY = 0;
    static constexpr int LOW_QUALITY = 1;
    static constexpr int DEFAULT_FRAME_RATE = -1;

    /// In pixels.
    virtual QSize NativeSize() const = 0;
    /// The largest window that fits on the screen beside its panels, in pixels, without the window's frame.
    virtual QSize AvailableSize() const = 0;

    /// The window's size or, in full screen, the size at which the 3D view is drawn.
    virtual QSize Resolution() const = 0;
    virtual void SetResolution(QSize size) = 0;

    virtual bool HasFocus() const = 0;
    virtual GraphicsInfo Graphics() const = 0;

    static QStringList QualityNames() { return {"High", "Low"}; }
    int QualityLevel() const { return _qualityLevel; }
    void SetQualityLevel(int level);

    double RenderScale() const { return _renderScale; }
    void SetRenderScale(double scale);

    /// The render scale together with the reduction that a full-screen resolution asks for.
    virtual double EffectiveRenderScale() const { return _renderScale; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

signals:
    /// The quality level, the effective render scale or the target frame rate changed.
    void Changed();

private:
    int _qualityLevel = HIGH_QUALITY;
    double _renderScale = 1.0;
    int _targetFrameRate = DEFAULT_FRAME_RATE;
};

} // namespace movra
