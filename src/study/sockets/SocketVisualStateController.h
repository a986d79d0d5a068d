#pragma once

#include "platform/input/PointerEvent.h"
#include "platform/world/Material.h"
#include "platform/world/Node.h"

#include <QPointer>

namespace movra::study {

enum class SocketVisualState { Hidden, Visible, Overlapping };

/// Owns the ghost of a part: a copy in one signal colour that stands where the part belongs while it is dragged.
class SocketVisualStateController final : public NodeComponent, public IPointerHandler
{
    Q_OBJECT

public:
    /// Makes a hidden ghost, which shares the part's geometry.
    void Init(Material::Shading shader, const Vec3& position, const Quat& rotation);
    void SwitchSocketVisualState(SocketVisualState state);
    void DeleteCloneObject();

    /// Null between drags.
    Node* Ghost() const { return _socketInstance; }
    SocketVisualState VisualState() const { return _visualState; }

    void OnPointerUp(const PointerEvent& event) override;

private:
    void ShowGhost(bool isShown);

    QPointer<Node> _socketInstance;
    MaterialPtr _socketMaterial;
    SocketVisualState _visualState = SocketVisualState::Hidden;
};

} // namespace movra::study
