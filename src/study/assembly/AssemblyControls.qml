import QtQuick
import Movra.Scene
import Movra.Study
import Movra.Ui

/// Makes the toolbars' toggles take the model apart, automatically and by hand, and draws a molecule's bonds.
Item {
    id: controls

    required property Feature automatic
    required property Feature byHand

    AssemblySwitchView { toggle: controls.automatic.left; lockGroup: lockedDuringRun }
    InteractableSynchronized { id: lockedDuringRun; objects: [controls.automatic.interactableEvents, controls.byHand.interactableEvents] }
    ManualAssemblyToggle { toggle: controls.byHand.left }
    MolecularLinksLoader { id: bonds; strokeColor: Theme.accent; strokeWidth: 0.045 }
    DisassemblyForMolecularLinks { loader: bonds }
}
