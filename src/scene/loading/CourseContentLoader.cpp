/*
 * Loads, downloads and checks the documents of a course through three providers. RequiredDocuments
 * turns the course's flags into the list that Download and both checks use, while Load tests the
 * same flags itself, so a further kind of document must be added in both places. The scene
 * configuration stands apart: Load asks for it whatever the flags say, and only IsTextDataUpToDate
 * lets it count.
 */
#include "scene/loading/CourseContentLoader.h"

#include "content/books/ICourseDataProviders.h"
#include "core/log/Log.h"
#include "core/texts/TextFieldData.h"
#include "platform/runtime/Async.h"
#include "scene/loading/TextIds.h"

namespace movra::scene {

CourseContentLoader::CourseContentLoader(content::IObjectStructureDataProvider& structure,
                                         content::IInteractiveAnimationsDataProvider& animations,
                                         content::IAdditionalConfigProvider& additionalConfig)
    : _structure(structure), _animations(animations), _additionalConfig(additionalConfig)
{}

QString CourseContentLoader::LoadingText() const
{
    return core::TextFieldData::GetText(TextId::LoadingCourseTexts);
}

// The course pointer is taken by value, so the coroutine keeps its own while it is suspended.
Task<std::shared_ptr<content::LoadedCoursesState>> CourseContentLoader::Load(core::CoursePtr course,
                                                                             CancellationToken ct)
{
    const auto state = std::make_shared<content::LoadedCoursesState>();
    state->CourseData = course;

    if (course->DoesContainStructure()) {
        state->Objects = co_await _structure.GetObjectStructureData(course->id);
        // The provider gets no token, so a cancel during the fetch takes effect only here, before
        // the next document is asked for.
        ct.ThrowIfCancelled();
        core::Log::Print(QString("Loaded %1 objects!").arg(state->Objects->objectsStructure.size()));
    }
    if (course->DoesContainAnimation()) {
        state->InteractiveAnimations = co_await _animations.GetInteractiveAnimationsData(course->id);
        ct.ThrowIfCancelled();
        core::Log::Print(
            QString("Loaded %1 animations!").arg(state->InteractiveAnimations->interactiveAnimations.size()));
        core::Log::Print(QString("Loaded %1 questions!").arg(state->InteractiveAnimations->questions.size()));
    }
    state->AdditionalSceneConfig = co_await _additionalConfig.GetAdditionalSceneData(course->id);
    co_return state;
}

Task<> CourseContentLoader::Download(core::CoursePtr course)
{
    // With neither flag set this stays empty and leaves WhenAll nothing to wait for; the
    // configuration is still requested.
    std::vector<Task<>> downloads;
    for (content::ICourseDocumentProvider* document : RequiredDocuments(*course))
        downloads.push_back(document->Download(course->id));
    Spawn(this, _additionalConfig.Download(course->id));
    return WhenAll(std::move(downloads));
}

bool CourseContentLoader::IsTextDataDownloaded(const core::CourseData& course) const
{
    // For an empty list all_of is true, so a course with neither structure nor animations counts
    // as downloaded.
    return std::ranges::all_of(RequiredDocuments(course),
                               [&](auto* document) { return document->IsLocalDataExist(course.id); });
}

Task<bool> CourseContentLoader::IsTextDataUpToDate(core::CoursePtr course)
{
    std::vector<content::ICourseDocumentProvider*> documents = RequiredDocuments(*course);
    // Because the configuration is added here, a course can be downloaded by IsTextDataDownloaded
    // and still not be up to date.
    documents.push_back(&_additionalConfig);

    bool isUpToDate = true;
    // There is no early exit: the documents are asked one after another, and a single stale one
    // makes the answer false, whatever the later ones say.
    for (content::ICourseDocumentProvider* document : documents) {
        if (!co_await document->IsLocalDataUpToDate(course->id))
            isUpToDate = false;
    }
    co_return isUpToDate;
}

std::vector<content::ICourseDocumentProvider*>
CourseContentLoader::RequiredDocuments(const core::CourseData& course) const
{
    // The pointers are borrowed from the references given to the constructor, so none is null and
    // the caller must not delete them.
    std::vector<content::ICourseDocumentProvider*> documents;
    if (course.DoesContainStructure())
        documents.push_back(&_structure);
    if (course.DoesContainAnimation())
        documents.push_back(&_animations);
    return documents;
}

} // namespace movra::scene
