/*
 * Drives the making and playing of presentations through the window, on top of whichever journey
 * is the base. Creating and playing both go through the course's window first, and steps that set
 * off a flight let 0.6 seconds pass, so that the next click meets a view at rest.
 */
#pragma once

#include "slides/files/ISlidesFilesRegistry.h"
#include "slides/files/SlidesLoader.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Steps.h"

namespace movra::test {

/// A user who makes and opens presentations.
template <class Base> class Presenter : public Base
{
protected:
    using Base::user;

    // The loaded presentation is dereferenced, so one has to be open.
    slides::PresentationData& Presentation()
    {
        return *this->template Service<slides::SlidesLoader>().LoadedPresentation();
    }

    void OpenWindowOf(const QString& course)
    {
        ASSERT_TRUE(
            RunUntil([&] { return this->template Service<slides::ISlidesFilesRegistry>().IsMetadataInitialized(); }));
        user().Click(Tile(user(), course));
        user().Find("presentationsToggle");
    }

    void CreateSlides(const QString& course, const QString& id)
    {
        OpenWindowOf(course);
        user().Click("createSlides");
        this->WaitForCourse(id);
    }

    void PlaySaved(const QString& course, const QString& id)
    {
        OpenWindowOf(course);
        user().Click("playSaved");
        this->WaitForCourse(id);
        Advance(0.6);
    }

    /// Clicks, and lets the flight that follows end.
    void Fly(const QString& control)
    {
        user().Click(control);
        Advance(0.6);
    }

    void GoToSlide(int number)
    {
        // Clicks 20 above the middle of the slide's item: with its centre at (100, 300), at (100,
        // 280).
        user().Click(user().CentreOf(user().Find(QString("slide%1").arg(number))) - QPoint(0, 20));
        Advance(0.6);
    }

    void SaveAs(const QString& name)
    {
        user().Click("savePresentation");
        Fill(user(), "presentationName", name);
        user().Screenshot("slides-name");
        user().Click("saveUnderName");
        // The next step must not click while the naming box is still up.
        user().WaitUntilGone("saveUnderName");
    }
};

} // namespace movra::test
