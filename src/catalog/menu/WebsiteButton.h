#pragma once

#include "platform/runtime/Task.h"
#include "ui/controls/Button.h"
#include "ui/util/ComponentOn.h"

namespace movra {
class IUrlOpener;
}

namespace movra::core {
class IRemoteConfigProvider;
}

namespace movra::catalog {

/// Makes its button open the publisher's web site, or the one for the user's country once that is known.
class WebsiteButton : public ui::ComponentOn<ui::Button>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(bool useAppUrl MEMBER _useAppUrl)
    Q_PROPERTY(QString label MEMBER _label NOTIFY Changed)
    Q_PROPERTY(QString customUrl MEMBER _customUrl)

public:
    WebsiteButton();

    void Inject(core::IRemoteConfigProvider& remoteConfig, IUrlOpener& urlOpener);

private:
    void Start() override;
    Task<> LookUpSite();

    core::IRemoteConfigProvider* _remoteConfig = nullptr;
    IUrlOpener* _urlOpener = nullptr;
    bool _useAppUrl = true;
    QString _label;
    QString _customUrl;
};

} // namespace movra::catalog
