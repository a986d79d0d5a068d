/*
 * Keeps a list of annotated parts and, at the end of a frame, has the layout place them and their
 * markers show the result. The controller's events fill the list, hand over the camera and clear
 * both on a restart. A marker is created only when the layout first asks for its label's size, so
 * an entity may have none yet. Nothing is laid out until annotations are enabled and a camera is
 * set.
 */
#include "study/annotations/AnnotationView.h"

#include "core/log/Log.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Ownership.h"
#include "platform/stage/Stage.h"
#include "platform/world/Renderer.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/loading/CourseLoadingStarter.h"
#include "study/annotations/AnnotationController.h"
#include "study/annotations/AnnotationMarker.h"

namespace movra::study {

using core::Log;

void AnnotationView::Inject(AnnotationController& annotationController,
                            scene::CourseLoadingStarter& courseLoadingStarter)
{
    _annotationController = &annotationController;
    _courseLoadingStarter = &courseLoadingStarter;
}

void AnnotationView::OnEnable()
{
    using Hub = AnnotationController;
    connect(_toggle, &ui::Toggle::ValueChanged, this, &AnnotationView::EnableAnnotations);
    connect(_annotationController, &Hub::OnAnnotationEntityAddEvent, this, &AnnotationView::AddObject);
    connect(_annotationController, &Hub::OnCameraManagerSetEvent, this, &AnnotationView::SetOrvelCameraManager);
    connect(_annotationController, &Hub::OnRestartEvent, this, &AnnotationView::Shutdown);
    connect(_annotationController, &Hub::OnAnnotationEnabledEvent, this, &AnnotationView::EnableAnnotations);
    connect(_annotationController, &Hub::OnSpecificAnnotaionsEnabledEvent, this,
            &AnnotationView::ShowSpecificAnnotationsOnly);
    connect(_annotationController, &Hub::OnSpecificAnnotationEnableEvent, this, &AnnotationView::AddSpecificAnnotation);
    // Any earlier and the camera could still move, leaving the labels a frame behind their parts.
    connect(&FrameLoop::Instance(), &FrameLoop::FrameEnded, this, &AnnotationView::OnUpdate);
}

// Undoes the connections made in OnEnable; otherwise enabling the view again would connect twice
// and run each handler twice.
void AnnotationView::OnDisable()
{
    _toggle->disconnect(this);
    _annotationController->disconnect(this);
    disconnect(&FrameLoop::Instance(), &FrameLoop::FrameEnded, this, &AnnotationView::OnUpdate);
}

void AnnotationView::AddObject(Node* object, const QString& name, const QString& linkedUnitId)
{
    const auto* filter = object->GetComponent<MeshFilter>();
    if (!filter || !filter->GetMesh()) {
        Log::Print("There is no mesh filter");
        return;
    }
    const Mesh& mesh = *filter->GetMesh();
    if (mesh.VertexCount() < 3) {
        Log::Print("go: Vertex count must be greater than 2");
        return;
    }
    // The anchor is the middle vertex in storage order, index 2 in a mesh of 5. An object without
    // a renderer is skipped without a log line.
    if (object->GetComponent<Renderer>())
        _annotationEntities.push_back({.Part = object,
                                       .LabelText = name,
                                       .LinkedUnitId = linkedUnitId,
                                       .VertexPos = mesh.Vertex(mesh.VertexCount() / 2)});
}

void AnnotationView::SetOrvelCameraManager(scene::OrvelCameraManager* cameraManager)
{
    _camera = &cameraManager->GetCamera();
    _modelRoot = cameraManager->GetModelRoot();
}

void AnnotationView::EnableAnnotations(bool value)
{
    for (AnnotationEntity& entity : _annotationEntities) {
        entity.IsEnabled = value;
        // Switching off hides a label at once. Switching on leaves IsShown as it was, and the next
        // layout pass decides.
        entity.IsShown = entity.IsShown && value;
        if (entity.Marker)
            entity.Marker->Show(entity);
    }
    _isAnnotationsEnabled = value;
    // Without notification, because ValueChanged is connected to this method and would call it
    // again.
    _toggle->SetIsOnWithoutNotify(value);
}

void AnnotationView::EnableAnnotation(const QString& name)
{
    for (AnnotationEntity& entity : _annotationEntities)
        entity.IsEnabled = entity.IsEnabled || entity.LabelText == name;
    // Without this, OnUpdate would return early and the entities enabled above would never be
    // placed.
    _isAnnotationsEnabled = true;
}

// Switching the filter off also forgets its names, while switching it on keeps those already
// added, so names may be given before or after.
void AnnotationView::ShowSpecificAnnotationsOnly(bool value)
{
    _showSpecificAnnotationsOnly = value;
    if (!value)
        _specificAnnotations.clear();
}

void AnnotationView::AddSpecificAnnotation(const QString& name)
{
    if (!name.isEmpty() && !_specificAnnotations.contains(name))
        _specificAnnotations.append(name);
}

// Annotations go off first, which stops further layout passes. The filter for specific annotations
// and its names are left as they are.
void AnnotationView::Shutdown()
{
    EnableAnnotations(false);
    _layout.ForgetModel();
    _camera = nullptr;
    _modelRoot = nullptr;
    // The list is emptied before the markers are destroyed, so the view holds no entity that
    // points to a destroyed marker.
    for (const AnnotationEntity& entity : std::exchange(_annotationEntities, {}))
        Destroy(entity.Marker);
}

void AnnotationView::OnUpdate()
{
    // The camera is held by a QPointer, so this also stops the updates once the camera has been
    // destroyed.
    if (!_isAnnotationsEnabled || !_camera)
        return;
    // Measured on each pass, since panels may open, close or change size between frames.
    _layout.SetControls(ControlsOnScreen());
    // This sorts the list in place, so an index into it does not stay valid from one frame to the
    // next.
    _layout.Update(_annotationEntities, *_camera, _modelRoot,
                   _showSpecificAnnotationsOnly ? &_specificAnnotations : nullptr);
    for (const AnnotationEntity& entity : _annotationEntities) {
        if (entity.Marker)
            entity.Marker->Show(entity);
    }
}

AnnotationLayout::Controls AnnotationView::ControlsOnScreen() const
{
    const Stage& stage = *Stage::Of(this);
    const double scale = stage.CanvasScale();
    // Insets become pixels: 40 units at a scale of 1.5 are 60. The drawn share matches
    // LabelSizeOf: at a scale of 0.5 a label claims its full size but fills half of it, and from 1
    // upwards it fills all.
    AnnotationLayout::Controls controls{
        .topInset = _topInset * scale, .bottomInset = _bottomInset * scale, .drawnShare = std::min(1.0, scale)};
    for (const QQuickItem* cover : _covers.Live()) {
        if (!cover->isVisible() || !cover->isEnabled())
            continue;
        const QPointF centre = stage.ToScreen(cover, cover->boundingRect().center());
        // ReservedSpace takes the full size and halves it itself, so only the scale is applied
        // here.
        controls.covers.emplace_back(Vec2(centre.x(), centre.y()), Vec2(cover->width(), cover->height()) * scale);
    }
    return controls;
}

Vec2 AnnotationView::LabelSizeOf(AnnotationEntity& entity)
{
    if (!entity.Marker)
        entity.Marker = CreateMarker(entity);
    // On a small window a label claims its full size and so keeps its distance; on a large one it must claim more.
    const QSizeF size = entity.Marker->LabelSize() * std::max(1.0, Stage::Of(this)->CanvasScale());
    return {size.width(), size.height()};
}

AnnotationMarker* AnnotationView::CreateMarker(const AnnotationEntity& entity)
{
    const QVariantMap properties{{"caption", entity.LabelText}, {"hasLink", !entity.LinkedUnitId.isEmpty()}};
    // The template must produce an AnnotationMarker whose link is already set, as the link's
    // signal is connected right below.
    auto* marker = qobject_cast<AnnotationMarker*>(Instantiate(*_markerTemplate, this, properties));
    // The id is captured by value, because the entity itself moves in memory when the list grows
    // or is sorted.
    connect(marker->Link(), &ui::Button::Clicked, this,
            [this, id = entity.LinkedUnitId] { _courseLoadingStarter->OpenCourse(id); });
    return marker;
}

} // namespace movra::study
