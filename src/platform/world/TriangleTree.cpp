/*
 * Answers ray queries against one mesh through an Embree scene. The constructor copies the
 * triangles into Embree and commits them once; Intersect then only reads that scene. All trees
 * alive at the same time share one device.
 */
#include "platform/world/TriangleTree.h"

#include <embree3/rtcore.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace movra {

namespace {

std::shared_ptr<RTCDeviceTy> SharedDevice()
{
    // Being weak, this does not keep the device alive: it goes with the last tree, and the next
    // tree makes a new one.
    static std::weak_ptr<RTCDeviceTy> current;
    auto device = current.lock();
    if (!device) {
        device.reset(rtcNewDevice(nullptr), rtcReleaseDevice);
        current = device;
    }
    return device;
}

void RejectBackFaces(const RTCFilterFunctionNArguments* arguments)
{
    for (unsigned i = 0; i < arguments->N; ++i) {
        const RTCRay ray = rtcGetRayFromRayN(arguments->ray, arguments->N, i);
        const RTCHit hit = rtcGetHitFromHitN(arguments->hit, arguments->N, i);
        // Only the sign counts, so the normal needs no unit length. A ray along (0, 0, -1) meeting
        // the normal (0, 0, 1) gives -1 and is kept; with the normal (0, 0, -1) it gives 1, and
        // Embree searches on.
        if (ray.dir_x * hit.Ng_x + ray.dir_y * hit.Ng_y + ray.dir_z * hit.Ng_z > 0)
            arguments->valid[i] = 0;
    }
}

void SetBuffer(RTCGeometry geometry, RTCBufferType type, RTCFormat format, const void* triples, size_t count)
{
    constexpr size_t STRIDE = 12;
    void* buffer = rtcSetNewGeometryBuffer(geometry, type, 0, format, STRIDE, count);
    if (!buffer)
        throw std::bad_alloc();
    // Embree owns the buffer, so the mesh data may go once the tree is built.
    std::memcpy(buffer, triples, STRIDE * count);
}

} // namespace

TriangleTree::TriangleTree(const MeshData& mesh)
    : _device(SharedDevice()), _scene(rtcNewScene(_device.get()), rtcReleaseScene)
{
    rtcSetSceneFlags(_scene.get(), RTC_SCENE_FLAG_ROBUST);
    // A mesh without triangles leaves an empty scene, which is still committed and which no ray
    // hits.
    if (!mesh.indices.empty()) {
        const std::shared_ptr<RTCGeometryTy> geometry(rtcNewGeometry(_device.get(), RTC_GEOMETRY_TYPE_TRIANGLE),
                                                      rtcReleaseGeometry);
        SetBuffer(geometry.get(), RTC_BUFFER_TYPE_VERTEX, RTC_FORMAT_FLOAT3, mesh.positions.data(),
                  mesh.positions.size());
        SetBuffer(geometry.get(), RTC_BUFFER_TYPE_INDEX, RTC_FORMAT_UINT3, mesh.indices.data(),
                  mesh.indices.size() / 3);
        if (!mesh.twoSided)
            rtcSetGeometryIntersectFilterFunction(geometry.get(), RejectBackFaces);
        // The geometry has to be committed before the scene. Attaching it gives the scene its own
        // reference, so the local one may end here.
        rtcCommitGeometry(geometry.get());
        rtcAttachGeometry(_scene.get(), geometry.get());
    }
    rtcCommitScene(_scene.get());
}

std::optional<double> TriangleTree::Intersect(const Vec3& origin, const Vec3& direction) const
{
    // Embree is undefined for rays that are not finite or lie beyond this.
    constexpr double LIMIT = 1e18;
    const double length = glm::length(direction);
    // This turns away zero, subnormal, infinite and NaN lengths; the negated comparison also
    // catches an origin that is NaN.
    if (!std::isnormal(length) || !(glm::length(origin) < LIMIT))
        return std::nullopt;

    const glm::vec3 from(origin);
    const glm::vec3 along(direction / length);
    RTCRayHit query{};
    query.ray = {from.x, from.y, from.z, 0, along.x, along.y, along.z, 0, std::numeric_limits<float>::infinity(),
                 ~0U,    0,      0};
    // A miss leaves this field untouched, and zero would be a valid geometry.
    query.hit.geomID = RTC_INVALID_GEOMETRY_ID;

    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    rtcIntersect1(_scene.get(), &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return std::nullopt;
    // The query ran with a unit direction. For a direction of length 2 and a triangle 10 away,
    // `tfar` is 10 and the result 5.
    return query.ray.tfar / length;
}

} // namespace movra
