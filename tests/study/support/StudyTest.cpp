/*
 * Builds a small course in memory and starts the study features on it, for tests that need parts,
 * timelines and QML together. A test adds parts and tracks first, because LoadCourse passes the
 * finished structure to the colliders, and the selection and assembly services build on those.
 * Show can run before or after that, but services that its QML needs must already be bound.
 */
#include "tests/study/support/StudyTest.h"

#include "platform/runtime/Ownership.h"
#include "platform/timeline/TimelinePlayer.h"

#include <QQmlComponent>

namespace movra::test {

StudyTest::StudyTest()
{
    course->CourseData = std::make_shared<core::CourseData>();
    course->Objects = std::make_shared<content::ObjectStructureData>();
    course->InteractiveAnimations = std::make_shared<content::InteractiveAnimationsData>();
    course->Model = model;
    services.BindInstance(starter);
    services.BindInstance(manualAssembly);
    services.BindInstance(autoAssembler);

    // A dragged part lags behind the pointer during the first second of the process.
    Advance(1s);
}

StudyTest::~StudyTest()
{
    // The QML goes while the services it was given still exist, since members are destroyed after
    // this body.
    DestroyNow(view);
}

Node* StudyTest::AddPart(const QString& name, const Vec3& position, double size, Node* parent)
{
    course->Objects->objectsStructure.push_back({.name = name, .description = "About " + name, .collider = name});
    return AddBox(name, position, size, parent);
}

void StudyTest::AddTrack(const QString& name, Node* node, const std::vector<Vec2>& keys)
{
    Curve curve;
    for (const Vec2& key : keys) {
        curve.times.push_back(float(key.x));
        curve.values.emplace_back(key.y, 0, 0, 0);
    }
    // The track runs from the first key's time to the last, so keys must not be empty and must be
    // in order of time. Keys {0, 1} and {2, 5} give a track from 0 to 2 that moves x from 1 to 5.
    const auto track = std::make_shared<Track>(Track{name, keys.front().x, keys.back().x, {curve}});
    model->AddComponent<TimelinePlayer>(std::vector<TrackPtr>{track}, std::vector{node});
}

void StudyTest::LoadCourse()
{
    LoadRig();
    course->CameraRoot = manager->GetNode();
    Await(starter.LoadModeAndFeatures(course, {}));
    Await(colliders.Initialize(course, {}));
    selection.Initialize(colliders);
    QObject::connect(&selection, &scene::SelectionController::SelectableClicked, &starter,
                     [this](const scene::CourseMesh* part) {
                         starter.SetCourseDescription(part->Data.description, part->Data.name);
                     });
    Await(manualAssembly.Initialize(colliders, course));
    // A course without parts skips the automatic assembly but still reports that its mode is
    // loaded.
    if (!colliders.CourseMeshes().empty())
        autoAssembler.Initialize(model, manager, course);
    emit starter.ModeLoaded(course);
    Frames();
}

void StudyTest::Show(const QByteArray& qml, const QByteArray& imports)
{
    auto* component = new QQmlComponent(&stage.Engine(), &stage);
    component->setData(imports + "; import QtQuick; import Movra.Ui\nItem { anchors.fill: parent\n" + qml + "\n}", {});
    view = stage.Instantiate(*component, stage.SceneLayer(), services);
    Frames();
}

} // namespace movra::test
