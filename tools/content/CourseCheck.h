#pragma once

#include "ContentFolder.h"
#include "Place.h"

#include "platform/gltf/ModelData.h"

namespace movra::packer {

inline QString Quoted(const QString& text)
{
    return '"' + text + '"';
}

/// Null, with the reason added to `mistakes`, for a file that the application would refuse.
ModelPtr TryReadModel(const QString& file, QStringList& mistakes);

/// Adds what is wrong in the course's texts, and between them and its model.
void CheckCourse(const Course& course, const ContentFolder& content, QStringList& mistakes);

} // namespace movra::packer
