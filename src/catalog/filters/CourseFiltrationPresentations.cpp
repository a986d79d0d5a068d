/*
 * Runs the filter for saved presentations from a toggle and keeps it apart from the conflicting
 * toggles. Every switch goes through Apply, which sets the panel and the controller; changes to
 * the slide files apply the filter again while it is on.
 */
#include "catalog/filters/CourseFiltrationPresentations.h"

#include "catalog/menu/CourseSelectionController.h"
#include "slides/files/ISlidesFilesRegistry.h"
#include "slides/files/SlidesLoader.h"

namespace movra::catalog {

using ui::Toggle;

void CourseFiltrationPresentations::Inject(slides::ISlidesFilesRegistry& registry, slides::SlidesLoader& loader)
{
    connect(&registry, &slides::ISlidesFilesRegistry::Initialized, this, &CourseFiltrationPresentations::FollowFiles);
    connect(&registry, &slides::ISlidesFilesRegistry::OnFileDelete, this, &CourseFiltrationPresentations::FollowFiles);
    connect(&loader, &slides::SlidesLoader::OnSlidesLoad, this, &CourseFiltrationPresentations::FollowFiles);
}

void CourseFiltrationPresentations::Awake()
{
    Toggle* own = &ui::ItemAs<Toggle>(*this);
    connect(own, &Toggle::ValueChanged, this, &CourseFiltrationPresentations::Apply);
    for (const Toggle* conflicting : _conflictToggles.Live()) {
        connect(conflicting, &Toggle::ValueChanged, own, [own](bool isOn) {
            // Reacts to switching on alone. Apply switches the others off, and if that also ended
            // here, the toggle would turn itself off again.
            if (isOn)
                own->SetIsOn(false);
        });
    }
}

void CourseFiltrationPresentations::Apply(bool isOn)
{
    if (isOn) {
        // Done before the filter is set, so that whatever the others trigger by going off comes
        // first.
        for (Toggle* conflicting : _conflictToggles.Live())
            conflicting->SetIsOn(false);
    }
    _content->setVisible(isOn);
    _controller->FilterByPresentation(isOn);
}

void CourseFiltrationPresentations::FollowFiles()
{
    if (ui::ItemAs<Toggle>(*this).IsOn())
        Apply(true);
}

} // namespace movra::catalog
