/*
 * Keeps one entry in the scene's close queue that puts itself back whenever it is called, so each
 * attempt to leave meets it again.
 */
#include "slides/editor/UnsavedChangesGuard.h"

#include "core/scenes/PreSceneClose.h"
#include "slides/files/SlidesFilesUI.h"

#include <QScopeGuard>

namespace movra::slides {

UnsavedChangesGuard::UnsavedChangesGuard(SlidesFilesUI& files, core::PreSceneClose& preSceneClose)
    : _files(files), _preSceneClose(preSceneClose)
{}

void UnsavedChangesGuard::Engage()
{
    // Other entries are looked for before Engage, which queues this guard again and would make the
    // queue look occupied.
    _preSceneClose.Enqueue(this, [this] {
        // Asking last means asking once.
        const bool areOthersWaiting = _preSceneClose.DoesHavePreCloseEvents();
        Engage();
        if (areOthersWaiting)
            _preSceneClose.CallTopEvent();
        else
            Ask();
    });
}

void UnsavedChangesGuard::Dispose()
{
    _preSceneClose.Remove(this);
}

void UnsavedChangesGuard::Ask()
{
    _files.CheckPresentationHasUnsavedChanges([guard = QPointer(this)] {
        if (guard)
            guard->ContinueLeaving();
    });
}

void UnsavedChangesGuard::ContinueLeaving()
{
    // The entry that Engage put back has to go first, or leaving would find the guard still
    // queued.
    _preSceneClose.Remove(this);
    // Leaving may yet fail.
    const auto stayOnGuard = qScopeGuard([this] { Engage(); });
    _preSceneClose.ContinueLeaving();
}

} // namespace movra::slides
