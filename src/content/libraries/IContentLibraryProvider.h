#pragma once

#include "content/records/Group.h"
#include "platform/runtime/Task.h"

namespace movra::content {

/// The content libraries. Answers are kept until a caller asks to ignore the cache; the nodes are shared.
class IContentLibraryProvider
{
public:
    virtual ~IContentLibraryProvider() = default;

    /// One folder for each offered library that could be loaded.
    virtual Task<Groups> GetLibraries(bool ignoreCache = false) = 0;
    /// Whether any offered library is on the device in that language.
    virtual bool AreLocalLibrariesExists(const QString& localeId) = 0;
    /// One folder, or none when it could not be loaded.
    virtual Task<Groups> GetRelatedCoursesLib(bool ignoreCache = false) = 0;
    /// The ids of the courses in the offered libraries.
    virtual Task<QSet<QString>> GetAllAvailableCoursesSet(bool ignoreCache = false) = 0;
};

} // namespace movra::content
