#pragma once

#include <QSizeF>

namespace movra::core {

/// The grid of the course list.
struct CourseListConfig
{
    static const CourseListConfig& GetInstance();

    int CoursesPerRow = 0;
    QSizeF CourseViewSize;
    float SpacingHorizontal = 0;
    float SpacingVerical = 0;
};

} // namespace movra::core
