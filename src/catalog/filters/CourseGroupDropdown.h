#pragma once

#include "catalog/filters/CourseFilters.h"
#include "content/records/Group.h"
#include "platform/runtime/Task.h"

namespace movra::core {
class SceneLoader;
}

namespace movra::catalog {

/// One level of the folder chain. Choosing a folder that has folders adds the next level below it, and the choices are
/// restored when the user comes back to the main menu. Its look is `FolderDropdown`.
class CourseGroupDropdown : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::Dropdown* dropdown MEMBER _dropdown)
    Q_PROPERTY(int depth MEMBER _dropdownIndex NOTIFY Changed)

public:
    void Inject(core::SceneLoader& sceneLoader) { _sceneLoader = &sceneLoader; }

    void Init(const content::Groups& groups, int depth);

    /// Back to all the groups of this level.
    void ResetSelection();

private:
    void Awake() override;
    void Select(int option);
    void RemoveChild();
    void RememberSelection() const;
    Task<> RestoreSelections();

    core::SceneLoader* _sceneLoader = nullptr;
    ui::Dropdown* _dropdown = nullptr;
    content::Groups _groups;
    /// Those of the groups that have an option, in its order.
    content::Groups _folders;
    QPointer<CourseGroupDropdown> _child;
    int _dropdownIndex = 0;
};

/// Connects the first dropdown of the chain with the catalogue.
class CourseFiltrationFolders : public CatalogControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::catalog::CourseGroupDropdown* baseDropdown MEMBER _baseDropdown)

private:
    void Awake() override;

    CourseGroupDropdown* _baseDropdown = nullptr;
};

} // namespace movra::catalog
