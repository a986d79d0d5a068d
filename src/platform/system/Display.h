/*
 * Declares the display that is bound to one window and follows it to whichever screen it is on.
 */
#pragma once

#include "platform/system/IDisplay.h"

class QWindow;

namespace movra {

/// The screen that the application's window is on.
class Display : public IDisplay
{
public:
    explicit Display(QWindow& window);

    QSize NativeSize() const override;
    QSize AvailableSize() const override;
    QSize Resolution() const override;
    void SetResolution(QSize size) override;
    bool HasFocus() const override;
    GraphicsInfo Graphics() const override;
    double EffectiveRenderScale() const override;

private:
    bool IsFullScreen() const;

    // Not owned; the window must outlive the calls made here.
    QWindow& _window;
    // In pixels; invalid until SetResolution is called.
    QSize _chosenResolution;
};

} // namespace movra
