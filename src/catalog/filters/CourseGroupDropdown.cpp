/*
 * Builds a chain of dropdowns for walking down the folders, one level per widget. Selecting an
 * option replaces the levels below and announces the chosen groups through CatalogEvents, where
 * CourseFiltrationFolders picks them up and filters the courses. The selection of each visible
 * level is stored by depth when a scene starts to load, and the first level restores the chain
 * later.
 */
#include "catalog/filters/CourseGroupDropdown.h"

#include "catalog/filters/TextIds.h"
#include "catalog/menu/CatalogEvents.h"
#include "catalog/menu/CourseSelectionController.h"
#include "core/scenes/SceneLoader.h"
#include "core/texts/TextFieldData.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/Ownership.h"

namespace movra::catalog {

using content::Group;
using content::Groups;

namespace {

/// The chosen option by depth, from the moment the main menu is left until it is shown again.
QHash<int, int> openIndexBuffer;

template <class Test> Groups Those(const Groups& groups, Test test)
{
    Groups kept;
    // Keeps the order, on which the match between options and folders rests.
    std::ranges::copy_if(groups, std::back_inserter(kept), test);
    return kept;
}

} // namespace

void CourseGroupDropdown::Awake()
{
    connect(_dropdown, &ui::Dropdown::ValueChanged, this, &CourseGroupDropdown::Select);
    connect(_sceneLoader, &core::SceneLoader::OnSceneStartLoad, this, &CourseGroupDropdown::RememberSelection);
}

void CourseGroupDropdown::Init(const Groups& groups, int depth)
{
    _groups = groups;
    // Groups that are not folders get no option, but remain in _groups and so count under the
    // first option.
    _folders = Those(groups, &Group::IsFolder);
    _dropdownIndex = depth;
    emit Changed();

    QStringList options{core::TextFieldData::GetText(TextId::AllGroups)};
    for (const content::GroupPtr& folder : _folders)
        options.append(folder->GetName());
    _dropdown->Hide();
    ResetSelection();
    _dropdown->SetOptions(options);
    // The first level restores for the whole chain.
    if (depth == 0)
        Spawn(this, RestoreSelections());
}

void CourseGroupDropdown::ResetSelection()
{
    _dropdown->SetValue(0);
}

void CourseGroupDropdown::Select(int option)
{
    RemoveChild();
    if (option == 0) {
        emit CatalogEvents::Instance().OnNewGroupsSelectd(_groups);
        return;
    }
    // Option 0 stands for all groups, so option 2 is _folders[1].
    const content::GroupPtr folder = _folders.at(option - 1);
    if (std::ranges::any_of(folder->Children, &Group::IsFolder)) {
        _child = qobject_cast<CourseGroupDropdown*>(
            Instantiate("catalog/filters/FolderDropdown.qml", parentItem(), {{"depth", _dropdownIndex + 1}}));
        _child->Init(folder->Children, _dropdownIndex + 1);
    }
    // Comes after the child's setup, so that anything the child announces meanwhile is followed by
    // the folder chosen here.
    emit CatalogEvents::Instance().OnNewGroupsSelectd({folder});
}

void CourseGroupDropdown::RemoveChild()
{
    if (const QPointer child = std::exchange(_child, nullptr)) {
        child->RemoveChild();
        // Hidden as well as destroyed, because RememberSelection skips invisible levels and a
        // removed one must not store its option.
        child->setVisible(false);
        Destroy(child);
    }
}

void CourseGroupDropdown::RememberSelection() const
{
    if (isVisible())
        openIndexBuffer[_dropdownIndex] = _dropdown->Value();
}

Task<> CourseGroupDropdown::RestoreSelections()
{
    co_await EndOfFrame();
    // Taking the buffer empties it, so a later Init does not restore the same choices again.
    const QHash<int, int> buffer = std::exchange(openIndexBuffer, {});
    // Setting a value runs Select, which creates the child that the next step visits. With {0: 2,
    // 1: 1} the first level gets 2, its new child gets 1, and depth 2 ends the loop.
    for (CourseGroupDropdown* level = this; level && buffer.contains(level->_dropdownIndex); level = level->_child)
        level->_dropdown->SetValue(buffer[level->_dropdownIndex]);
}

void CourseFiltrationFolders::Awake()
{
    const auto showLibraries = [this](const Groups& libraries) {
        _baseDropdown->Init(Those(libraries, &Group::Interactable), 0);
    };
    // The libraries may have been loaded before this component connected, in which case no signal
    // would bring them.
    if (_controller->IsLibsInitialized())
        showLibraries(_controller->CurrentLibs());
    connect(_controller, &CourseSelectionController::LibsUpdated, this, showLibraries);
    // Filtered again here, since Init was given filtered groups for the first level only, not for
    // the children of folders.
    connect(&CatalogEvents::Instance(), &CatalogEvents::OnNewGroupsSelectd, this,
            [this](const Groups& groups) { _controller->FilterCoursesByGroup(Those(groups, &Group::Interactable)); });
}

} // namespace movra::catalog
