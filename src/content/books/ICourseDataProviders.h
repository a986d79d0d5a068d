#pragma once

#include "content/records/AdditionalSceneConfig.h"
#include "content/records/InteractiveAnimationsData.h"
#include "content/records/ObjectStructureData.h"
#include "platform/runtime/Task.h"

#include <memory>

namespace movra::content {

/// What can be asked about one of the documents that belong to a course.
class ICourseDocumentProvider
{
public:
    virtual ~ICourseDocumentProvider() = default;

    virtual Task<bool> IsLocalDataUpToDate(QString courseId) = 0;
    virtual Task<> Download(QString courseId) = 0;
    virtual bool IsLocalDataExist(const QString& courseId) = 0;
};

class IObjectStructureDataProvider : public ICourseDocumentProvider
{
public:
    /// A new record, never null, with its texts adapted to the interface language.
    virtual Task<std::shared_ptr<ObjectStructureData>> GetObjectStructureData(QString courseId) = 0;
};

class IInteractiveAnimationsDataProvider : public ICourseDocumentProvider
{
public:
    /// A new record, never null, with its texts adapted to the interface language. Its steps are not yet numbered.
    virtual Task<std::shared_ptr<InteractiveAnimationsData>> GetInteractiveAnimationsData(QString courseId) = 0;
};

/// The configuration is optional, so none of its operations fails.
class IAdditionalConfigProvider : public ICourseDocumentProvider
{
public:
    /// Null when the course has none or it cannot be had.
    virtual Task<std::shared_ptr<AdditionalSceneConfig>> GetAdditionalSceneData(QString courseId) = 0;
};

} // namespace movra::content
