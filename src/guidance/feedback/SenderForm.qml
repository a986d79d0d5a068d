import QtQuick
import Movra.Core
import Movra.Guidance
import Movra.Ui

SenderFormBase {
    implicitHeight: column.implicitHeight
    giveEmailPermission: permission
    inputFieldEmail: address.email

    Column {
        id: column

        width: parent.width
        spacing: Theme.gapSmall

        CheckBox { id: permission; objectName: "emailPermission"; width: parent.width; textId: TextId.AttachMyAddress }
        EmailField { id: address; width: parent.width }
        Caption { width: parent.width; topPadding: Theme.gapSmall; textId: TextId.FeedbackAlsoHolds; wrapMode: Text.Wrap }
    }
}
