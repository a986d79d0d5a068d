#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Widget.h"

#include <QImage>

namespace movra::core {
class IRemoteConfigProvider;
}

namespace movra::classroom {

/// The QR code that leads to the joining app in its store, made anew each time it is shown. Only Android has one.
class QrCodeView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QrCodeViewBase)
    MOVRA_INJECT(Widget)
    Q_PROPERTY(QRType qrType MEMBER _qrType)
    Q_PROPERTY(QImage qrImage MEMBER _qrImage NOTIFY Changed)

public:
    enum QRType { Android, IOS };
    Q_ENUM(QRType)

    void Inject(core::IRemoteConfigProvider& remoteConfig) { _remoteConfig = &remoteConfig; }

protected:
    void OnEnable() override;

private:
    Task<> ShowAndroidCode();

    core::IRemoteConfigProvider* _remoteConfig = nullptr;
    QRType _qrType = Android;
    QImage _qrImage;
};

} // namespace movra::classroom
