#pragma once

#include "core/courses/CourseData.h"
#include "scene/loading/BundleStep.h"

namespace movra {
class AssetLoader;
class Node;
} // namespace movra

namespace movra::scene {

/// Puts a course's model into the active scene.
class ModelLoader : public BundleStep
{
public:
    ModelLoader(BundleSystem& bundles, AssetLoader& assets);

    static QString BundleKey(const QString& courseId) { return "vq" + core::UnitCode(courseId); }

    QString LoadingText() const override;
    /// A load that fails or is cancelled leaves no model behind.
    Task<Node*> Load(core::CoursePtr course, CancellationToken ct, bool retryOnFail = true);

private:
    AssetLoader& _assets;
};

} // namespace movra::scene
