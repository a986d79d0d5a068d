import QtQuick
import Movra.Guidance

/// Takes back the main menu's folder and filters.
ResetMainMenuFiltersTutorialStep {
    librariesDropdown: "rootFolders"
    filtrationToggles: ["filterStructure", "filterAnimation", "filterDownloaded", "filterFavorites", "filterPresentations"]
}
