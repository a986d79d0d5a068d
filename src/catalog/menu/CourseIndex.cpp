/*
 * Prepares the courses for searching and sorting. One pass makes an entry for each course, with
 * its lower-case name and last opening time; two further passes replace alphabetical comparison
 * with rank numbers.
 */
#include "catalog/menu/CourseIndex.h"

#include "core/texts/TextOrder.h"

namespace movra::catalog {

namespace {

// Sorts names paired with pointers to their entries, so the index keeps its own order while the
// ranks are written into it. The pointers hold because the index does not grow meanwhile.
void Rank(std::vector<IndexedCourse>& index, qint64 IndexedCourse::*rank, QString (*nameOf)(const core::CourseData&))
{
    const QCollator order = core::TextOrder();
    std::vector<std::pair<QString, IndexedCourse*>> named;
    for (IndexedCourse& entry : index)
        named.emplace_back(nameOf(*entry.course), &entry);
    std::ranges::sort(named, order, [](const auto& pair) { return pair.first; });

    qint64 place = 0;
    for (std::size_t i = 0; i < named.size(); ++i) {
        // The place advances when the collator sees a difference: "Algebra", "Algebra", "Botany"
        // get 0, 0 and 1. Equal ranks leave the order of such courses to the stable sorts that use
        // them.
        if (i > 0 && order.compare(named[i - 1].first, named[i].first) != 0)
            ++place;
        named[i].second->*rank = place;
    }
}

qint64 Seconds(const QString& storedDate)
{
    // Qt parses the ISO form many times faster than a pattern.
    const QDateTime time = QDateTime::fromString(QString(storedDate).replace(' ', 'T'), Qt::ISODate);
    // "2024-03-05 10:20:30" is read as "2024-03-05T10:20:30", in local time. Unreadable text and
    // dates in year 1 get the lowest number, which puts them before real dates in ascending order
    // and after them in descending order.
    return time.isValid() && time.date().year() > 1 ? time.toSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

std::vector<IndexedCourse> IndexCourses(const content::CourseTable& courses,
                                        const std::function<QString(const QString&)>& lastOpenedDate)
{
    std::vector<IndexedCourse> index;
    for (const core::CoursePtr& course : courses)
        index.push_back({.course = course,
                         .lowerCaseName = course->GetName().toLower(),
                         .lastOpened = Seconds(lastOpenedDate(course->id))});
    // The two ranks can differ, as one follows the `name` field and the other what GetName
    // returns.
    Rank(index, &IndexedCourse::nameRank, [](const core::CourseData& course) { return course.name; });
    Rank(index, &IndexedCourse::displayNameRank, [](const core::CourseData& course) { return course.GetName(); });
    return index;
}

} // namespace movra::catalog
