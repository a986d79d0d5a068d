#pragma once

#include "content/records/ObjectStructureData.h"

#include <QMetaType>

#include <vector>

namespace movra {
class Node;
}

namespace movra::scene {

/// One part of the open course's model. Parts are passed by pointer, which containers compare; `==` and IsSamePart
/// compare values.
struct CourseMesh
{
    content::ObjectData Data;
    /// The nodes that form the part; never empty. They live as long as the model.
    std::vector<Node*> AssociatedObjects;

    bool operator==(const CourseMesh& other) const
    {
        return Data.collider == other.Data.collider && Data.name == other.Data.name;
    }
};

using CourseMeshList = std::vector<const CourseMesh*>;

/// Two absent parts are the same too.
inline bool IsSamePart(const CourseMesh* a, const CourseMesh* b)
{
    return a && b ? *a == *b : a == b;
}

/// In the order of the interface language, ignoring white space around the names.
CourseMeshList SortedByName(CourseMeshList parts);

} // namespace movra::scene
