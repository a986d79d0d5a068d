/*
 * Adds the steps of an exercise to any course fixture, by clicking the interface and looking up
 * the parts of the open course. Begin comes first, as it waits until the model is no longer
 * assembled.
 */
#pragma once

#include "scene/parts/ObjectCollidersController.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Steps.h"

namespace movra::test {

/// A user who does the exercises of the open course.
template <class Base> class Examinee : public Base
{
protected:
    using Base::user;

    /// Starts an exercise and waits until the model is apart.
    void Begin(const QString& choice)
    {
        user().Click("testLeft");
        user().Click(choice);
        ASSERT_TRUE(RunUntil([this] { return !this->Course().IsModelAssembled(); }));
        Advance(1s);
    }

    // Waiting for the button to go keeps the next step from meeting the old question.
    void Answer(const QString& button)
    {
        user().Click(button);
        user().WaitUntilGone(button);
    }

    const scene::CourseMeshList& Parts()
    {
        return this->template Service<scene::ObjectCollidersController>().CourseMeshes();
    }

    // The name must belong to a part of the course. Its first associated object gives the node to
    // aim at.
    QPoint PixelOnPart(const QString& name)
    {
        const auto part = std::ranges::find(Parts(), name, [](auto* mesh) { return mesh->Data.name; });
        return this->PixelOn((*part)->AssociatedObjects.front()->Name());
    }

    // Takes the first part, or the second if the first bears that name, so the course needs at
    // least two.
    QString OtherPartThan(const QString& name) { return Parts()[Parts()[0]->Data.name == name ? 1 : 0]->Data.name; }
    QString AskedPart() { return user().Find("askedPart")->property("text").toString(); }

    void SignReport(const QString& name, const QString& group)
    {
        Fill(user(), "userName", name);
        Fill(user(), "group", group);
        Answer("accept");
    }
};

} // namespace movra::test
