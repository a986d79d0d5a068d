/*
 * Connects the main menu's toggles, dropdown and search field to the course selection controller.
 * Each control forwards its changes and keeps no filter state of its own; in the other direction,
 * controller signals empty the search field and switch the label for an empty catalogue.
 */
#include "catalog/filters/CourseFilters.h"

#include "catalog/favorites/CourseFavorites.h"
#include "catalog/filters/TextIds.h"
#include "catalog/menu/CourseSelectionController.h"
#include "core/texts/TextFieldData.h"

namespace movra::catalog {

using core::TextFieldData;
using ui::ItemAs;
using ui::Toggle;

void CourseFiltrationModes::Start()
{
    for (const Toggle* toggle : {_byStructure, _byAnimation}) {
        // Either toggle sends the state of both, so the controller gets the whole choice in one
        // call.
        connect(toggle, &Toggle::ValueChanged, this,
                [this] { _controller->FilterByType(_byStructure->IsOn(), _byAnimation->IsOn()); });
    }
    connect(_byDownload, &Toggle::ValueChanged, _controller, &CourseSelectionController::FilterByDownloads);
}

void CourseFiltrationFavorites::Awake()
{
    const Toggle* toggle = &ItemAs<Toggle>(*this);
    connect(toggle, &Toggle::ValueChanged, _controller, &CourseSelectionController::FilterByFavorite);
    connect(_favorites, &CourseFavorites::OnFavoritesChange, this, [this, toggle] {
        // The filtered list depends on the favourites, so it is made anew when they change, but
        // not while the filter is off.
        if (toggle->IsOn())
            _controller->FilterByFavorite(true);
    });
}

void CourseSorting::Start()
{
    using SortKey = CourseSelectionController::SortKey;
    auto& dropdown = ItemAs<ui::Dropdown>(*this);
    // The handler below goes by position, so the order of these texts must match it.
    dropdown.SetOptions({TextFieldData::GetText(TextId::SortRecent), TextFieldData::GetText(TextId::SortAscending),
                         TextFieldData::GetText(TextId::SortDescending)});
    connect(&dropdown, &ui::Dropdown::ValueChanged, this, [this](int option) {
        // Option 0 sorts by last opening, 1 by name with the flag true (ascending), and 2 by name
        // with it false.
        _controller->SortByParameter(option == 0 ? SortKey::LastOpened : SortKey::Name, option == 1);
    });
}

void CourseSearch::Start()
{
    connect(&ItemAs<ui::InputField>(*this), &ui::InputField::ValueChanged, _controller,
            &CourseSelectionController::FilterByName);
    connect(_controller, &CourseSelectionController::FiltrationChanged, this, &CourseSearch::ClearTextfield);
}

void CourseSearch::ClearTextfield()
{
    ItemAs<ui::InputField>(*this).SetText({});
}

void NoCoursesLabel::Start()
{
    connect(_controller, &CourseSelectionController::CoursesUpdated, this,
            [this](const CourseList& courses) { _content->setVisible(courses.empty()); });
}

} // namespace movra::catalog
