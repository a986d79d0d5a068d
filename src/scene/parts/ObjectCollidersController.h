#pragma once

#include "content/records/LoadedCoursesState.h"
#include "platform/runtime/Task.h"
#include "scene/parts/CourseMesh.h"

#include <QObject>

#include <deque>

namespace movra {
class IDevice;
}

namespace movra::scene {

/// Finds the parts of the structure document in the model and makes them something that rays can hit.
class ObjectCollidersController : public QObject
{
    Q_OBJECT
public:
    explicit ObjectCollidersController(IDevice& device);

    /// Runs once. Fails when the course has no structure document.
    Task<> Initialize(std::shared_ptr<content::LoadedCoursesState> state, CancellationToken ct);

    /// In document order; the parts last as long as the controller.
    const CourseMeshList& CourseMeshes() const { return _courseMeshes; }
    bool IsInit() const { return _isInit; }
    /// At least two parts overlap or touch.
    bool IsCourseEligibleForAssembly() const { return _isCourseEligibleForAssembly; }

signals:
    void OnInit();

private:
    void BuildCourseMeshes(Node& model, const content::ObjectStructureData& structure);

    IDevice& _device;
    std::deque<CourseMesh> _storage;
    CourseMeshList _courseMeshes;
    bool _isInit = false;
    bool _isCourseEligibleForAssembly = false;
};

} // namespace movra::scene
