#pragma once

#include "platform/stage/Widget.h"
#include "scene/parts/CourseMesh.h"

namespace movra::exercises {

/// The process-wide events of all labels.
class TrialLabelsItemEvents : public QObject
{
    Q_OBJECT

signals:
    void OnDragStart();
    void OnDragEnd();
};

/// A part's name that follows the pointer while it is held. Its look is `PartLabel`.
class TrialLabelsItem : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ Name NOTIFY Changed)

public:
    static TrialLabelsItemEvents& Events();

    TrialLabelsItem();

    void Init(const scene::CourseMesh* part);
    const scene::CourseMesh* CourseMesh() const { return _courseMesh; }
    QString Name() const { return _courseMesh ? _courseMesh->Data.name : QString(); }
    bool IsHeld() const { return _pointer.has_value(); }
    /// A label that is switched off also leaves its row.
    void SetInteractable(bool value);

signals:
    void OnPointerDown_();
    void OnDrag_();
    void OnPointerUp_();
    /// The pointer was taken away from the label, which is no drop.
    void OnDragCancelled();

protected:
    void LateTick() override { UpdatePosition(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void UpdatePosition();
    void LetGo();
    void TweenLook(double scaleAndOpacity);

    const scene::CourseMesh* _courseMesh = nullptr;
    bool _interactable = true;
    /// In window pixels, while the label is held.
    std::optional<QPointF> _pointer;
};

} // namespace movra::exercises
