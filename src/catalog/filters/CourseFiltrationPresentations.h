#pragma once

#include "catalog/filters/CourseFilters.h"
#include "ui/util/ObjectList.h"

namespace movra::slides {
class ISlidesFilesRegistry;
class SlidesLoader;
} // namespace movra::slides

namespace movra::catalog {

/// Makes its toggle the filter by saved presentations, which is never on together with one of `conflictToggles`.
class CourseFiltrationPresentations : public CatalogControl
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(CatalogControl)
    /// Shown while the filter is on.
    Q_PROPERTY(QQuickItem* content MEMBER _content)
    Q_PROPERTY(QQmlListProperty<movra::ui::Toggle> conflictToggles READ ConflictToggles)

public:
    void Inject(slides::ISlidesFilesRegistry& registry, slides::SlidesLoader& loader);

private:
    void Awake() override;
    void Apply(bool isOn);
    void FollowFiles();
    QQmlListProperty<ui::Toggle> ConflictToggles() { return _conflictToggles.Property(this); }

    QQuickItem* _content = nullptr;
    ui::ObjectList<ui::Toggle> _conflictToggles;
};

} // namespace movra::catalog
