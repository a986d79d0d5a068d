#pragma once

#include "catalog/grid/CourseCellView.h"
#include "tests/platform/support/User.h"

namespace movra::test {

/// The names on the main menu's tiles, in reading order.
QStringList TileNames(User& user);

/// The topmost tile with that name, waiting for it.
catalog::CourseCellView* Tile(User& user, const QString& courseName);

/// Opens the dropdown of that name and clicks an option.
void Choose(User& user, const QString& dropdown, const QString& option);

/// The course list and the indexes of a made-up catalogue: "Course 0" and up, with ids from 1000, in folders of fifty.
QByteArray MadeUpCourseList(int count);
QByteArray MadeUpLibrary(int libraryId, int firstCourse, int count);

} // namespace movra::test
