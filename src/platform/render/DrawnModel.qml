import QtQuick3D

// Declares nothing of its own: a property declared here would route every placement written to it through QML.
Model {
    visible: false
}
