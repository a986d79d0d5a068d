/*
 * Reads a flat library index and derives the library's id and name from its items. The two may
 * come from different items: the id from the first, the name from the first of type "library".
 */
#include "content/records/LibraryItems.h"

#include "platform/runtime/Error.h"

#include <algorithm>

namespace movra::content {

int LibraryItems::ID() const
{
    // `front()` on an empty vector is undefined behaviour, so this check must come first.
    if (Items.empty())
        throw Error("The library index has no items");
    return Items.front().ID;
}

QString LibraryItems::Name() const
{
    const auto library = std::ranges::find(Items, QString("library"), &LibraryItem::Type);
    if (library == Items.end())
        throw Error("The library index has no item of type \"library\"");
    return library->Name;
}

void from_json(const Json& json, LibraryItem& item)
{
    ReadField(json, "id", item.ID);
    ReadField(json, "name", item.Name);
    ReadField(json, "type", item.Type);
    ReadField(json, "compound_id", item.CompoundID);
    ReadField(json, "unit_id", item.UnitID);
}

void from_json(const Json& json, LibraryItems& index)
{
    ReadField(json, "LibraryItems", index.Items);
}

} // namespace movra::content
