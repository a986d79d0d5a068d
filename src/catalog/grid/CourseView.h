#pragma once

#include "catalog/course/CourseWindow.h"

namespace movra::catalog {

/// The plainest view of a course: its name on a button that opens its window.
class CourseView : public ui::View<const core::CourseData>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::Button* button MEMBER _button)
    Q_PROPERTY(QString label READ Label NOTIFY Changed)

public:
    void Inject(ui::WindowFactory& windowFactory) { _windowFactory = &windowFactory; }

    QString Label() const { return Data() ? Data()->GetName() : QString(); }

private:
    void Init() override { emit Changed(); }

    void Awake() override
    {
        connect(_button, &ui::Button::Clicked, this, [this] { CreateCourse(*_windowFactory, Data()); });
    }

    ui::WindowFactory* _windowFactory = nullptr;
    ui::Button* _button = nullptr;
};

} // namespace movra::catalog
