#pragma once

#include "catalog/course/CourseWindow.h"
#include "content/analytics/EventTrackers.h"
#include "ui/util/ComponentOn.h"

namespace movra::catalog {

/// Reports which course its window shows.
class CourseWindowEventsTracker : public content::EventsTracker
{
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override { Track("open", {{"CourseId", ui::ItemAs<CourseWindow>(*this).Data()->id}}); }
};

} // namespace movra::catalog
