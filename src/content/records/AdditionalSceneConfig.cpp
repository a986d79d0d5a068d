/*
 * Reads the bonds of a scene from JSON; the link overload handles the elements of the
 * `molecularLinks` array.
 */
#include "content/records/AdditionalSceneConfig.h"

namespace movra::content {

void from_json(const Json& json, MolecularLinkData& link)
{
    ReadField(json, "start", link.start);
    ReadField(json, "end", link.end);
    ReadField(json, "type", link.type);
}

void from_json(const Json& json, AdditionalSceneConfig& config)
{
    ReadField(json, "molecularLinks", config.molecularLinks);
}

} // namespace movra::content
