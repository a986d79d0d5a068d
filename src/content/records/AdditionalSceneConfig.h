#pragma once

#include "platform/json/Json.h"

#include <QString>

#include <vector>

namespace movra::content {

/// A bond between two named nodes of a model.
struct MolecularLinkData
{
    QString start;
    QString end;
    /// The number of parallel strokes.
    int type = 0;
};

/// The optional extras of a course's scene.
struct AdditionalSceneConfig
{
    std::vector<MolecularLinkData> molecularLinks;
};

/// The bonds of one course, in a document that covers several.
struct UnitLinksData
{
    QString unitCode;
    std::vector<MolecularLinkData> links;
};

/// The bonds of several courses.
struct AllUnitLinksData
{
    std::vector<UnitLinksData> unitsLinks;
};

void from_json(const Json& json, MolecularLinkData& link);
void from_json(const Json& json, AdditionalSceneConfig& config);

} // namespace movra::content
