#pragma once

#include "platform/world/Mesh.h"

#include <QQuick3DGeometry>

namespace movra {

/// A mesh in the form that Qt Quick 3D draws.
class MeshGeometry final : public QQuick3DGeometry
{
public:
    explicit MeshGeometry(MeshPtr mesh);

    const MeshPtr& Source() const { return _mesh; }
    void Show(MeshPtr mesh);

private:
    MeshPtr _mesh;
};

} // namespace movra
