/*
 * Turns the id of a clicked link into the window of the matching legal text.
 */
#include "guidance/legal/PrivacyPolicyStarter.h"

#include "core/log/Log.h"
#include "guidance/legal/LargeTextWindow.h"

namespace movra::guidance {

void PrivacyPolicyStarter::Awake()
{
    // Opening runs inside Guarded, as an exception must not pass through Qt's signal delivery.
    connect(_linkInTextHandler, &LinkInTextHandler::LinkClicked, this,
            [this](const QString& linkId) { Guarded([&] { Open(linkId); }); });
}

void PrivacyPolicyStarter::Open(const QString& linkId)
{
    if (linkId == "privacy_policy")
        CreatePrivacyPolicyWindow(*_windowFactory);
    else if (linkId == "terms_of_use")
        CreateTermsOfUseWindow(*_windowFactory);
    else
        core::Log::Print("Unknown linkID = " + linkId);
}

} // namespace movra::guidance
