#pragma once

#include "platform/timeline/Track.h"
#include "scene/modes/ModeStarter.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectionController.h"
#include "study/assembly/AutoAssembler.h"
#include "study/sockets/ManualAssembly.h"
#include "tests/core/support/CoreTest.h"
#include "tests/scene/support/RigTest.h"
#include "tests/speech/support/FakeVoiceover.h"

namespace movra::test {

/// A course made of boxes, with the services that the study features share.
class StudyTest : protected CoreEnvironment, public RigTest
{
protected:
    StudyTest();
    ~StudyTest() override;

    /// A box that the course describes as a part of the same name.
    Node* AddPart(const QString& name, const Vec3& position, double size = 1, Node* parent = nullptr);

    /// Gives the model a timeline with one track, which moves a node along x through `keys` of time and x.
    void AddTrack(const QString& name, Node* node, const std::vector<Vec2>& keys);

    /// Starts the features in the order of the object-structure mode.
    void LoadCourse();

    /// Puts QML on the stage, inside an item that fills the canvas.
    void Show(const QByteArray& qml, const QByteArray& imports = "import Movra.Study");

    /// An object of the QML by its `objectName`, visible or not.
    template <class T> T& Named(const QString& name) const { return *view->findChild<T*>(name); }

    FakeVoiceover voice;
    scene::CourseStatePtr course = std::make_shared<content::LoadedCoursesState>();
    scene::ModeStarter starter{voice};
    scene::ObjectCollidersController colliders{system.device};
    scene::SelectionController selection;
    study::ManualAssembly manualAssembly;
    study::AutoAssembler autoAssembler{manualAssembly};
    QQuickItem* view = nullptr;
};

} // namespace movra::test
