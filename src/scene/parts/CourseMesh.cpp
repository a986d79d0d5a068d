#include "scene/parts/CourseMesh.h"

#include "core/texts/TextFieldData.h"

#include <QCollator>

#include <algorithm>

namespace movra::scene {

CourseMeshList SortedByName(CourseMeshList parts)
{
    const QCollator collator{QLocale(core::TextFieldData::CurrentLanguageCode)};
    std::ranges::stable_sort(parts, collator, [](const CourseMesh* part) { return part->Data.name.trimmed(); });
    return parts;
}

} // namespace movra::scene
