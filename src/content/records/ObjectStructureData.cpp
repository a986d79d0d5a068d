/*
 * Fills the part records of a course's model from JSON; the document's list is built by applying
 * the overload for a single part to each entry.
 */
#include "content/records/ObjectStructureData.h"

namespace movra::content {

void from_json(const Json& json, ObjectData& part)
{
    ReadField(json, "id", part.id);
    ReadField(json, "name", part.name);
    ReadField(json, "description", part.description);
    ReadField(json, "collider", part.collider);
    ReadField(json, "links_unit_id", part.linkId);
    ReadField(json, "part_number", part.partNumber);
}

void from_json(const Json& json, ObjectStructureData& structure)
{
    ReadField(json, "ObjectsStructure", structure.objectsStructure);
}

} // namespace movra::content
