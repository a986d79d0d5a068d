/*
 * Fetches the address of the joining app from the remote configuration each time the view is
 * enabled for Android, and turns it into a QR image. A failure is only logged, and the view keeps
 * the image it had.
 */
#include "classroom/lobby/QrCodeView.h"

#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "core/util/QrCreator.h"
#include "platform/json/Json.h"

namespace movra::classroom {

namespace {

/// What the lobby reads of the remote entry "urlData".
struct QRData
{
    QString KelvoryAndroidAppUrl;
};

void from_json(const Json& json, QRData& data)
{
    ReadField(json, "KelvoryAndroidAppUrl", data.KelvoryAndroidAppUrl);
}

} // namespace

void QrCodeView::OnEnable()
{
    if (_qrType == Android)
        Spawn(this, ShowAndroidCode());
}

Task<> QrCodeView::ShowAndroidCode()
{
    try {
        const QRData data = co_await _remoteConfig->GetTitleData<QRData>("urlData");
        // An empty address makes no code and leaves the image as it was.
        if (!data.KelvoryAndroidAppUrl.isEmpty()) {
            _qrImage = core::QrCreator::Create(data.KelvoryAndroidAppUrl);
            emit Changed();
        }
    } catch (const Error& error) {
        core::Log::Print("No QR code for the joining app: " + error.Message());
    }
}

} // namespace movra::classroom
