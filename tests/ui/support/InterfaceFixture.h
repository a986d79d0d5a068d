#pragma once

#include "core/scenes/SceneLoader.h"
#include "platform/runtime/SceneManager.h"
#include "tests/core/support/CoreTest.h"
#include "tests/platform/support/User.h"
#include "ui/windows/WindowFactory.h"

namespace movra::test {

/// A stage with the interface services and the English texts, for testing views without the application.
/// Bind further services in `context` before showing the template that needs them.
class InterfaceFixture : public CoreTest
{
protected:
    InterfaceFixture();
    ~InterfaceFixture() override;

    /// Shows a template, given by its path below src/ or an absolute one, and runs its first frames.
    QQuickItem* ShowTemplate(const QString& path);
    /// The same for the items written in `qml`, which sees QtQuick, its layouts and Movra.Ui.
    QQuickItem* Show(const QString& qml);

    /// The item or component with that `objectName`, visible or not.
    template <class T = QQuickItem> T& Get(const QString& name) const
    {
        if (T* const found = stage.Canvas()->findChild<T*>(name))
            return *found;
        throw std::logic_error("There is no " + name.toStdString());
    }

    ui::WindowFactory& Windows() { return context.Get<ui::WindowFactory>(); }
    core::SceneLoader& Scenes() { return context.Get<core::SceneLoader>(); }

    Stage stage;
    Context context;
    SceneManager sceneManager{context};
    User user{stage};
};

} // namespace movra::test
