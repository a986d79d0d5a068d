#pragma once

#include "ContentFolder.h"
#include "Place.h"

#include "platform/gltf/ModelData.h"

namespace movra::packer {

inline QString Quoted(const QString& text)
{
    return '"' + text + '"';
}

/// Null, with the reason added to `mistakes`, for a file that the application would refuse, and for one in which
/// nothing can be drawn that is a course's model or has meshes. A location may hold only lights and the camera's
/// bounds. Adds to `warnings` what the application leaves out of the file or draws otherwise than it asks.
ModelPtr TryReadModel(const QString& file, bool isCourseModel, QStringList& mistakes, QStringList& warnings);

/// Adds what is wrong in the course's texts, and between them and its model.
void CheckCourse(const Course& course, const ContentFolder& content, QStringList& mistakes, QStringList& warnings);

} // namespace movra::packer
