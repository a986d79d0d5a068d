#pragma once

#include "catalog/menu/CourseIndex.h"
#include "platform/stage/Widget.h"

namespace movra::catalog {

/// A short list of courses with a tile for each.
class CoursesSimpleListView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    /// Makes a `CourseCellView`.
    Q_PROPERTY(QQmlComponent* tile MEMBER _tile)
    Q_PROPERTY(QQuickItem* contentRoot MEMBER _contentRoot)

public:
    void Init(const CourseList& courses);

private:
    QQmlComponent* _tile = nullptr;
    QQuickItem* _contentRoot = nullptr;
    std::vector<QPointer<QQuickItem>> _currentViews;
};

} // namespace movra::catalog
