#pragma once

#include "platform/json/Json.h"

#include <QString>

#include <vector>

namespace movra::content {

/// One entry of a library index.
struct LibraryItem
{
    int ID = 0;
    QString Name;
    /// "library" (the library itself), "folder" or "file" (a course).
    QString Type;
    /// The entry's path in the tree: ids joined by ".", its own last.
    QString CompoundID;
    /// For a file, the course id.
    QString UnitID;
};

/// A library index: its tree as a flat list.
struct LibraryItems
{
    std::vector<LibraryItem> Items;

    /// The id of the first item. Throws Error without one.
    int ID() const;
    /// The name of the first item of type "library". Throws Error without one.
    QString Name() const;
};

void from_json(const Json& json, LibraryItem& item);
void from_json(const Json& json, LibraryItems& index);

} // namespace movra::content
