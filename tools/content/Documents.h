#pragma once

#include "ContentFolder.h"

// The documents that the application reads, made from a checked folder.
namespace movra::packer {

inline constexpr auto CourseListKey = "Courses";
inline constexpr auto LibraryIndexKey = "LibraryItems";

Json CourseList(const ContentFolder& content, const QString& language);
Json LibraryIndex(const Json& library, const ContentFolder& content, const QString& language);
Json StructureDocument(const Course& course, const QString& language);
Json AnimationsDocument(const Course& course, const QString& language);

} // namespace movra::packer
