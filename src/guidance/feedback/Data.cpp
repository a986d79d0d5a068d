/*
 * Renders the same sender data as an HTML mail footer and as a dictionary for events. Both leave
 * out the course fields when they are empty, but keep the other fields even without a value.
 */
#include "guidance/feedback/Data.h"

namespace movra::guidance::feedback {

QString Data::AsEmailString() const
{
    const auto line = [](const QString& name, const QString& value) -> QString {
        // Escaping makes an ampersand or angle bracket in a value show as plain text.
        return "<br />" + name + ": " + value.toHtmlEscaped();
    };
    QString footer = line("Country", Country) + line("City", City) + "<br />" + line("Brand", Brand)
                     + line("Platform", Platform) + line("Version", Version);
    if (!CourseId.isEmpty())
        footer += line("Course id", CourseId);
    if (!CourseMode.isEmpty())
        footer += line("Course mode", CourseMode);
    return footer;
}

content::EventDetails Data::AsDictionary() const
{
    content::EventDetails details{
        {"Country", Country}, {"City", City}, {"Brand", Brand}, {"Platform", Platform}, {"Version", Version}};
    // An anonymous sender's address is held back even if the field is filled.
    if (!Anon && !Email.isEmpty())
        details["Email"] = Email;
    if (!CourseId.isEmpty())
        details["Course id"] = CourseId;
    if (!CourseMode.isEmpty())
        details["Course mode"] = CourseMode;
    return details;
}

} // namespace movra::guidance::feedback
