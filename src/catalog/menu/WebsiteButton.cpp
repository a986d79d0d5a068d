/*
 * Shows a label and opens the address in _customUrl on a click. Inject must run before Start,
 * because the click handler and the country look-up use the injected pointers. With _useAppUrl
 * set, the look-up later replaces label and address.
 */
#include "catalog/menu/WebsiteButton.h"

#include "core/brand/SiteConfig.h"
#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "platform/system/IUrlOpener.h"

namespace movra::catalog {

using core::SiteConfig;

WebsiteButton::WebsiteButton()
    : _label(SiteConfig::GetInstance().DefaultSiteName), _customUrl(SiteConfig::GetInstance().DefaultSiteUrl)
{}

void WebsiteButton::Inject(core::IRemoteConfigProvider& remoteConfig, IUrlOpener& urlOpener)
{
    _remoteConfig = &remoteConfig;
    _urlOpener = &urlOpener;
}

void WebsiteButton::Start()
{
    // The address is read at the click, so a value set later takes effect without reconnecting.
    connect(&Own(), &ui::Button::Clicked, this, [this] { _urlOpener->Open(QUrl(_customUrl)); });
    if (_useAppUrl)
        Spawn(this, LookUpSite());
}

Task<> WebsiteButton::LookUpSite()
{
    try {
        // Both fields are assigned after the wait, so they keep their earlier values if the
        // request throws.
        const QString country = co_await _remoteConfig->GetCountryCode();
        _label = SiteConfig::GetInstance().GetSiteDisplayName(country);
        _customUrl = SiteConfig::GetInstance().GetSiteUrl(country);
        emit Changed();
    } catch (const Error& error) {
        core::Log::Print("The country is not known: " + error.Message());
    }
}

} // namespace movra::catalog
