/*
 * Fills a course from its JSON record and gives its texts in the form that suits the interface
 * language. The fields keep the texts as they arrived, and each getter call adapts them, so a
 * change of language needs no second read.
 */
#include "core/courses/CourseData.h"

#include "core/texts/TextFieldData.h"

namespace movra::core {

QString CourseData::GetName() const
{
    return AdaptToLanguage(name);
}

QString CourseData::GetDescription() const
{
    return AdaptToLanguage(description);
}

QStringList CourseData::GetCategories() const
{
    QStringList categories;
    for (const QString& category : filter)
        categories.append(AdaptToLanguage(category));
    return categories;
}

void from_json(const Json& json, CourseData& course)
{
    ReadField(json, "tq_id", course.id);
    ReadField(json, "name", course.name);
    ReadField(json, "description", course.description);
    ReadField(json, "filter", course.filter);
    ReadField(json, "library", course.library);
    ReadField(json, "location", course.location);
    ReadField(json, "modes", course.modes);
    ReadField(json, "study_frame_id", course.studyFrameId);
    ReadField(json, "camera_limit", course.cameraLimit);
    ReadField(json, "background_location", course.backgroundLocation);
    ReadField(json, "status", course.status);
}

QString UnitCode(const QString& courseId)
{
    // For example, "345" becomes "000000000345". An id of twelve or more characters comes back
    // unchanged.
    return courseId.rightJustified(12, u'0');
}

QString AdaptToLanguage(QString text)
{
    // The text was passed by value, so replacing in place leaves the course's own field as it was.
    if (TextFieldData::CurrentLanguageCode == u"uk")
        text.replace("&#39;", "'");
    return text;
}

} // namespace movra::core
