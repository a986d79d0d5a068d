import QtQuick
import Movra.Guidance
import Movra.Ui

/// The main menu's part of every tutorial.
TutorialLayer {
    anchors.fill: parent

    IntroInMenu {}
    OfflineInMenu {}
    PresentationsInMenu {}
}
