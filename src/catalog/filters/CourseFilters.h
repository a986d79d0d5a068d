#pragma once

#include "ui/controls/Dropdown.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"

namespace movra::catalog {

class CourseFavorites;
class CourseSelectionController;

/// A component of the main menu that passes a control's changes on to the catalogue.
class CatalogControl : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    MOVRA_INJECT(Component)

public:
    void Inject(CourseSelectionController& controller) { _controller = &controller; }

protected:
    CourseSelectionController* _controller = nullptr;
};

/// The filters by mode, and by what is on the device.
class CourseFiltrationModes : public CatalogControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Toggle* byStructure MEMBER _byStructure)
    Q_PROPERTY(movra::ui::Toggle* byAnimation MEMBER _byAnimation)
    Q_PROPERTY(movra::ui::Toggle* byDownload MEMBER _byDownload)

private:
    void Start() override;

    ui::Toggle* _byStructure = nullptr;
    ui::Toggle* _byAnimation = nullptr;
    ui::Toggle* _byDownload = nullptr;
};

/// Makes its toggle the filter by the active user's favourites.
class CourseFiltrationFavorites : public CatalogControl
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(CatalogControl)

public:
    void Inject(CourseFavorites& favorites) { _favorites = &favorites; }

private:
    void Awake() override;

    CourseFavorites* _favorites = nullptr;
};

/// Makes its dropdown choose the order: recently opened, A to Z, Z to A.
class CourseSorting : public CatalogControl
{
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
};

/// Makes its field search by name. Choosing a folder empties it.
class CourseSearch : public CatalogControl
{
    Q_OBJECT
    QML_ELEMENT

public:
    void ClearTextfield();

private:
    void Start() override;
};

/// Shows its `content` while the catalogue has no course to show.
class NoCoursesLabel : public CatalogControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER _content)

private:
    void Start() override;

    QQuickItem* _content = nullptr;
};

} // namespace movra::catalog
