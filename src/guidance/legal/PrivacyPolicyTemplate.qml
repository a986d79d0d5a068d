import QtQuick
import Movra.Core
import Movra.Guidance

PrivacyPolicyWindow {
    confirmButton: frame.confirmButton

    LargeTextFrame { id: frame; icon: "security"; titleId: TextId.PrivacyPolicy }
}
