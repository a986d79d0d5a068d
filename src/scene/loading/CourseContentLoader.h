#pragma once

#include "content/records/LoadedCoursesState.h"
#include "core/loading/ILoadingSource.h"
#include "platform/runtime/Task.h"

namespace movra::content {
class IAdditionalConfigProvider;
class ICourseDocumentProvider;
class IInteractiveAnimationsDataProvider;
class IObjectStructureDataProvider;
} // namespace movra::content

namespace movra::scene {

/// The documents of a course: which it has goes by the modes that it lists, not by the mode being opened.
class CourseContentLoader : public QObject, public core::ILoadingTextSource
{
public:
    CourseContentLoader(content::IObjectStructureDataProvider& structure,
                        content::IInteractiveAnimationsDataProvider& animations,
                        content::IAdditionalConfigProvider& additionalConfig);

    QString LoadingText() const override;

    /// A state with the course's documents, still without model and camera.
    Task<std::shared_ptr<content::LoadedCoursesState>> Load(core::CoursePtr course, CancellationToken ct);
    /// Does not wait for the optional scene configuration.
    Task<> Download(core::CoursePtr course);
    bool IsTextDataDownloaded(const core::CourseData& course) const;
    Task<bool> IsTextDataUpToDate(core::CoursePtr course);

private:
    std::vector<content::ICourseDocumentProvider*> RequiredDocuments(const core::CourseData& course) const;

    content::IObjectStructureDataProvider& _structure;
    content::IInteractiveAnimationsDataProvider& _animations;
    content::IAdditionalConfigProvider& _additionalConfig;
};

} // namespace movra::scene
