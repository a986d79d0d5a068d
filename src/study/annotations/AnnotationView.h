#pragma once

#include "platform/stage/Widget.h"
#include "platform/world/Camera.h"
#include "study/annotations/AnnotationLayout.h"
#include "ui/controls/Toggle.h"
#include "ui/util/ObjectList.h"

#include <QQmlComponent>

namespace movra::scene {
class CourseLoadingStarter;
class OrvelCameraManager;
} // namespace movra::scene

namespace movra::study {

class AnnotationController;

/// The overlay that labels the parts of the model while annotations are switched on.
class AnnotationView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER _toggle)
    Q_PROPERTY(QQmlComponent* markerTemplate MEMBER _markerTemplate)
    /// The heights of the controls along the top and the bottom edge, which would cover a label.
    Q_PROPERTY(double topInset MEMBER _topInset)
    Q_PROPERTY(double bottomInset MEMBER _bottomInset)
    /// Toolbars and panels; labels keep beside those that are open.
    Q_PROPERTY(QQmlListProperty<QQuickItem> covers READ Covers)

public:
    using Widget::Widget;

    void Inject(AnnotationController& annotationController, scene::CourseLoadingStarter& courseLoadingStarter);

    void EnableAnnotations(bool value);

    /// Switches on the annotations with that text, leaving the others and the toggle as they are.
    void EnableAnnotation(const QString& name);

    void ShowSpecificAnnotationsOnly(bool value);
    void AddSpecificAnnotation(const QString& name);
    void AddSpecificAnnotations(const QStringList& names) { _specificAnnotations += names; }

    const std::vector<AnnotationEntity>& Entities() const { return _annotationEntities; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void AddObject(Node* object, const QString& name, const QString& linkedUnitId);
    void SetOrvelCameraManager(scene::OrvelCameraManager* cameraManager);
    void Shutdown();
    void OnUpdate();
    QQmlListProperty<QQuickItem> Covers() { return _covers.Property(this); }
    AnnotationLayout::Controls ControlsOnScreen() const;
    Vec2 LabelSizeOf(AnnotationEntity& entity);
    AnnotationMarker* CreateMarker(const AnnotationEntity& entity);

    AnnotationController* _annotationController = nullptr;
    scene::CourseLoadingStarter* _courseLoadingStarter = nullptr;
    ui::Toggle* _toggle = nullptr;
    QQmlComponent* _markerTemplate = nullptr;
    double _topInset = 0;
    double _bottomInset = 0;
    ui::ObjectList<QQuickItem> _covers;

    AnnotationLayout _layout{[this](AnnotationEntity& entity) { return LabelSizeOf(entity); }};
    std::vector<AnnotationEntity> _annotationEntities;
    QPointer<Camera> _camera;
    QPointer<Node> _modelRoot;
    bool _isAnnotationsEnabled = false;
    bool _showSpecificAnnotationsOnly = false;
    QStringList _specificAnnotations;
};

} // namespace movra::study
