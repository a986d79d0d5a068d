/*
 * Holds the one selected part and announces its changes. Initialize makes the nodes of each part
 * clickable, so the colliders controller must have built its parts by then. Clicks in the scene
 * and calls to Select both end in ReplaceSelection, which drops the old part before announcing the
 * new one.
 */
#include "scene/parts/SelectionController.h"

#include "core/log/Log.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectableObject.h"

namespace movra::scene {

void SelectionController::Initialize(const ObjectCollidersController& colliders)
{
    for (const CourseMesh* part : colliders.CourseMeshes()) {
        for (Node* object : part->AssociatedObjects) {
            const auto* selectable = object->AddComponent<SelectableObject>();
            // The handlers keep the part's address, so the parts must outlive these connections.
            connect(selectable, &SelectableObject::OnClick, this, [this, part, object] { OnClick(part, object); });
            connect(selectable, &SelectableObject::OnDoubleClick, this,
                    [this, part, object] { OnDoubleClick(part, object); });
        }
    }
}

void SelectionController::Select(const CourseMesh* part)
{
    // Selecting the same part again is silent here, whereas a click in the scene announces it
    // anew.
    if (!IsSamePart(_selectedObject, part))
        ReplaceSelection(part);
}

void SelectionController::ResetSelection()
{
    if (!_selectedObject)
        return;
    // Sent while the part is still stored, so handlers run before the selection is cleared.
    emit Deselected(_selectedObject);
    _selectedObject = nullptr;
}

void SelectionController::OnDoubleClick(const CourseMesh* part, Node* object)
{
    emit SelectableDoubleClicked(part, object);
}

void SelectionController::OnClick(const CourseMesh* part, const Node* object)
{
    QStringList names;
    for (const Node* associated : part->AssociatedObjects)
        names.append(associated->Name());
    core::Log::Print(QString("%1 mesh was selected with %2 associated objectd: [%3]")
                         .arg(object->Name(), QString::number(names.size()), names.join(", ")));
    ReplaceSelection(part);
}

void SelectionController::ReplaceSelection(const CourseMesh* part)
{
    ResetSelection();
    _selectedObject = part;
    // A null part only clears the selection.
    if (part)
        emit SelectableClicked(part);
}

} // namespace movra::scene
