#pragma once

#include "classroom/join/CodeInputView.h"

namespace movra::classroom {

class ClientNetworkManager;

/// The waiting screen. It listens for a host while it shows, and gives way to the code screen when one asks for a code.
class InitialView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(InitialViewBase)
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::classroom::CodeInputView* codeInputView MEMBER _codeInputView)
    /// The device waits for the quiz, not for a host.
    Q_PROPERTY(bool joined MEMBER _joined NOTIFY Changed)

public:
    void Inject(ClientNetworkManager& clientNetworkManager) { _clientNetworkManager = &clientNetworkManager; }
    void SetJoined(bool joined);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ClientNetworkManager* _clientNetworkManager = nullptr;
    CodeInputView* _codeInputView = nullptr;
    bool _joined = false;
};

} // namespace movra::classroom
