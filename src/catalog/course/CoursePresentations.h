#pragma once

#include "platform/stage/Widget.h"

namespace movra::core {
struct CourseData;
}

namespace movra::slides {
class ISlidesFilesRegistry;
}

namespace movra::catalog {

/// The presentations saved for a course; hidden for a course that can have none. Its look is `PresentationList`.
class CoursePresentations : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(QQuickItem* content MEMBER _content)
    Q_PROPERTY(int count READ Count NOTIFY Changed)

public:
    void Inject(slides::ISlidesFilesRegistry& registry) { _registry = &registry; }
    void Init(const core::CourseData& course);

private:
    void Awake() override;
    void Fill();
    int Count() const;

    slides::ISlidesFilesRegistry* _registry = nullptr;
    QQuickItem* _content = nullptr;
    QString _courseId;
};

} // namespace movra::catalog
