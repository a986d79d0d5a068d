#pragma once

#include "platform/stage/Widget.h"

namespace movra::scene {

class ModeStarter;

/// Shows the name of the open course.
class CourseTitle : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(QString title MEMBER _title NOTIFY Changed)

public:
    void Inject(ModeStarter& modeStarter);
    void UpdateTitle(const QString& newTitle);

private:
    QString _title;
};

} // namespace movra::scene
