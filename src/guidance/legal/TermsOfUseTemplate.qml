import QtQuick
import Movra.Core
import Movra.Guidance

TermsOfUseWindow {
    confirmButton: frame.confirmButton

    LargeTextFrame { id: frame; icon: "description"; titleId: TextId.TermsOfUse }
}
