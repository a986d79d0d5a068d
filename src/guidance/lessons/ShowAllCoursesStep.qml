import QtQuick
import Movra.Guidance

/// Takes back the main menu's folder, search and filters.
ResetMainMenuFiltersTutorialStep {
    librariesDropdown: "rootFolders"
    searchField: "search"
    filtrationToggles: ["filterStructure", "filterAnimation", "filterDownloaded", "filterFavorites", "filterPresentations"]
}
