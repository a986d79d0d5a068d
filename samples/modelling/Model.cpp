/*
 * Builds a model as a tree of nodes through chained calls: each returns a reference, and list
 * storage keeps references to children valid while more are added.
 */
#include "Model.h"

namespace movra::samples {

Node& Node::Add(std::string childName, Shape childShape)
{
    return children.emplace_back(Node{.name = std::move(childName), .shape = std::move(childShape)});
}

Node& Node::At(const Transform& placement)
{
    return Moves([placement](double) { return placement; });
}

Node& Node::Moves(Motion newMotion)
{
    motion = std::move(newMotion);
    return *this;
}

Node& Node::ComesOff(Vec3 offset)
{
    explodedOffset = offset;
    return *this;
}

// Needs at least one view, in rising time order.
void Model::AddCamera(const std::vector<View>& views)
{
    Keys<Vec3> targets;
    Keys<Vec3> orbits;
    for (const View& view : views) {
        targets.emplace_back(view.time, view.target);
        orbits.emplace_back(view.time, Vec3(view.yaw, view.pitch, view.distance));
    }
    const Motion target = [targets](double time) { return Move(ValueAt(targets, time, true)); };
    Add("CameraTarget").Moves(target);
    // Only moves the node, without turning it: yaw 90 and pitch 0 put it `distance` to the
    // target's +x side.
    Add("Camera").Moves([target, orbits](double time) {
        const Vec3 orbit = ValueAt(orbits, time, true);
        return target(time) * Move(Apply(TurnY(orbit.x) * TurnX(-orbit.y), {0, 0, orbit.z}));
    });
}

} // namespace movra::samples
