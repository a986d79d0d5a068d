#pragma once

#include "platform/json/Json.h"

#include <QString>

#include <vector>

namespace movra::content {

/// One part of a course's model.
struct ObjectData
{
    int id = 0;
    QString name;
    QString description;
    /// The names of the model nodes that form the part, separated by "|".
    QString collider;
    /// The id of another course that the part links to, or empty.
    QString linkId;
    QString partNumber;
};

/// The object-structure document of a course.
struct ObjectStructureData
{
    std::vector<ObjectData> objectsStructure;
};

void from_json(const Json& json, ObjectData& part);
void from_json(const Json& json, ObjectStructureData& structure);

} // namespace movra::content
