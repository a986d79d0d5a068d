#pragma once

namespace movra::scene {

class ObjectCollidersController;
class OrvelCameraManager;
class SelectionController;

/// How clicks work in the modes where parts can be selected. Each link lasts as long as what it links.
namespace PartStudy {

/// A double click on the background frames the whole model.
void ReframeOnDoubleClick(OrvelCameraManager& camera);
/// The selected part is outlined, and a click on the background deselects it.
void InitOutline(const ObjectCollidersController& colliders, SelectionController& selection,
                 OrvelCameraManager& camera);
/// A double click on a part turns the camera towards it.
void LookAtDoubleClickedParts(SelectionController& selection, OrvelCameraManager& camera);

} // namespace PartStudy

} // namespace movra::scene
