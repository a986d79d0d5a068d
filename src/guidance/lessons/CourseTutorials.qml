import QtQuick
import Movra.Guidance

/// The parts that go on once a course is open.
TutorialLayer {
    anchors.fill: parent

    IntroInCourse {}
    PresentationsInCourse {}
}
