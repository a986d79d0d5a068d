import QtQuick
import Movra.Core
import Movra.Guidance
import Movra.Ui

/// The links to the privacy policy and the terms of use.
RichLabel {
    id: label

    objectName: "legalLinks"
    wrapMode: Text.NoWrap
    elide: Text.ElideNone
    color: Theme.muted
    markup: `<link="privacy_policy"><color=${Theme.interactive}>${Texts.get(TextId.PrivacyPolicy)}</color></link>   ·   `
            + `<link="terms_of_use"><color=${Theme.interactive}>${Texts.get(TextId.TermsOfUse)}</color></link>`

    HoverHandler { cursorShape: label.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor }
    LinkInTextHandler { id: links }
    PrivacyPolicyStarter { linkInTextHandler: links }
}
