/*
 * Passes the address to QDesktopServices and returns its verdict.
 */
#include "platform/system/IUrlOpener.h"

#include <QDesktopServices>

namespace movra {

bool UrlOpener::Open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace movra
