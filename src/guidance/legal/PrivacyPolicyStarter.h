/*
 * Declares a component that listens to a link handler and opens windows through the injected
 * factory.
 */
#pragma once

#include "guidance/legal/LinkInTextHandler.h"

namespace movra::ui {
class WindowFactory;
}

namespace movra::guidance {

/// Opens the legal texts from the links "privacy_policy" and "terms_of_use".
class PrivacyPolicyStarter : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::guidance::LinkInTextHandler* linkInTextHandler MEMBER _linkInTextHandler)

public:
    void Inject(ui::WindowFactory& windowFactory) { _windowFactory = &windowFactory; }

protected:
    void Awake() override;

private:
    // Any other id is logged and opens nothing.
    void Open(const QString& linkId);

    // Open dereferences it, so Inject has to run before the first click.
    ui::WindowFactory* _windowFactory = nullptr;
    QPointer<LinkInTextHandler> _linkInTextHandler;
};

} // namespace movra::guidance
