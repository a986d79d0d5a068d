#pragma once

#include "Solids.h"

#include <list>
#include <optional>

namespace movra::samples {

/// Where a node is at a time of the timeline, in the frame its parent was drawn in.
using Motion = std::function<Transform(double)>;

/// A light that shines along its node's -z, or all around.
struct Light
{
    enum class Kind { Directional, Point };
    Kind kind = Kind::Directional;
    uint32_t colour = 0xFFFFFF;
    double intensity = 1;
};

/// A named piece of a model. Draw its shape where it is easiest: the written file has the pivot at its centre.
struct Node
{
    std::string name;
    Shape shape = {};
    Motion motion = [](double) { return Transform(1); };
    std::optional<Vec3> explodedOffset = {};
    std::optional<Light> light = {};
    std::optional<Vec3> cameraBoundsSize = {};
    std::list<Node> children = {};

    Node& Add(std::string childName, Shape childShape = {});
    Node& At(const Transform& placement);
    Node& Moves(Motion newMotion);

    /// How far the "explore" track takes it from its place.
    Node& ComesOff(Vec3 offset);
};

struct View
{
    double time;
    Vec3 target;
    double distance;
    double yaw;   ///< 0 looks from the front, 90 from the right
    double pitch; ///< above the horizon
};

/// What a location adds to its nodes.
struct Surroundings
{
    double ambient = 1;   ///< scales the studio light
    std::string sky = {}; ///< an equirectangular PNG picture
};

/// A course's model or a location.
struct Model : Node
{
    Vec3 origin = {};     ///< the point of the drawing that becomes (0, 0, 0)
    double duration = 0;  ///< of the timeline; 0 for a model that has none
    double studyTime = 0; ///< the moment whose pose is the pose at rest
    std::optional<Surroundings> surroundings = {};

    /// Adds the nodes of the built-in camera, which glides from view to view.
    void AddCamera(const std::vector<View>& views);
};

/// The model as a self-contained binary glTF.
std::string ToGlb(const Model& model);

} // namespace movra::samples
