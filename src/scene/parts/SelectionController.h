#pragma once

#include "platform/world/Node.h"
#include "scene/parts/CourseMesh.h"

namespace movra::scene {

class ObjectCollidersController;

/// Holds the selected part and makes the parts clickable.
class SelectionController : public QObject
{
    Q_OBJECT
public:
    void Initialize(const ObjectCollidersController& colliders);

    /// Null while nothing is selected; still the old part while Deselected is raised.
    const CourseMesh* SelectedObject() const { return _selectedObject; }
    /// Unlike a click, this raises nothing for the part that is selected already.
    void Select(const CourseMesh* part);
    void ResetSelection();
    void OnDoubleClick(const CourseMesh* part, Node* object);

signals:
    void SelectableClicked(const movra::scene::CourseMesh* part);
    void SelectableDoubleClicked(const movra::scene::CourseMesh* part, movra::Node* object);
    void Deselected(const movra::scene::CourseMesh* part);

private:
    void OnClick(const CourseMesh* part, const Node* object);
    void ReplaceSelection(const CourseMesh* part);

    const CourseMesh* _selectedObject = nullptr;
};

} // namespace movra::scene
