/*
 * Holds the one open presentation with its registry entry, and moves it between memory and disk. A
 * load sets the previous state aside until Claim accepts the new one or RevertLoad brings the old
 * one back. Reading and writing come before any change of state, so a failure there leaves the
 * open presentation as it was.
 */
#include "slides/files/SlidesLoader.h"

#include "core/files/FileHandler.h"
#include "core/log/Log.h"
#include "platform/system/Files.h"
#include "slides/files/ISlidesFilesRegistry.h"
#include "slides/model/PresentationFile.h"

#include <QFileInfo>

namespace movra::slides {

using core::Log;

SlidesLoaderEvents& SlidesLoader::Events()
{
    // One emitter serves all loaders, so a listener can hear saves without knowing which loader
    // made them.
    static SlidesLoaderEvents events;
    return events;
}

void SlidesLoader::CreateNewPresentation(const QString& courseId)
{
    bool isNumber = false;
    const int id = courseId.toInt(&isNumber);
    if (!isNumber)
        throw Error("The course id '" + courseId + "' is no number");
    // The null metadata says that there is no file yet, which makes saving ask for a place.
    _open = {std::make_shared<PresentationData>(id), nullptr};
    _beforeLoad.reset();
    emit OnNewPresentationCreated();
}

void SlidesLoader::LoadPresentationFile(const QString& path)
{
    Log::Print("Trying to load " + path);
    if (!QFileInfo(path).isFile())
        throw Error("File not found or dialog canceled");
    PresentationPtr presentation = ReadPresentation(ReadFile(path));
    if (!presentation)
        throw Error("File doesn't contain valid presentation");

    // Only the first state is kept: with A open, loading B and then C without a claim still
    // reverts to A.
    if (!_beforeLoad)
        _beforeLoad = _open;
    _open.presentation = std::move(presentation);
    Register(path);
    emit OnSlidesLoad();
}

void SlidesLoader::SavePresentationToFile(const QString& path)
{
    Log::Print("Saving presentation at " + path);
    if (path.isEmpty())
        throw Error("Empty filename! Seems like dialog is cancelled.");
    if (!_open.presentation)
        throw Error("No presentation is open");
    core::FileHandler::WriteBytesFile(path, WritePresentation(*_open.presentation));
    // Marked only after the write succeeded, and before the signal, so listeners see a saved
    // presentation.
    _open.presentation->SetChangesSaved();
    Register(path);
    emit Events().OnSlidesSave();
}

void SlidesLoader::Register(const QString& path)
{
    _open.metadata = _registry.AddFileToRegistry(path, QString::number(_open.presentation->courseId));
}

void SlidesLoader::UnloadPresentation()
{
    Log::Print("Unloading presentation...");
    if (_open.presentation)
        _open.presentation->Dispose();
    _open = {};
    _beforeLoad.reset();
}

void SlidesLoader::RevertLoad()
{
    // The state is copied because UnloadPresentation resets _beforeLoad.
    if (const std::optional<Open> before = _beforeLoad) {
        UnloadPresentation();
        _open = *before;
    }
}

PresentationPtr SlidesLoader::Claim(const QString& courseId)
{
    // Claiming ends the chance to revert. With course 12 open, "12" returns the presentation,
    // while "13" or "abc" unloads it and returns null.
    _beforeLoad.reset();
    bool isNumber = false;
    if (const int id = courseId.toInt(&isNumber);
        _open.presentation && (!isNumber || id != _open.presentation->courseId))
        UnloadPresentation();
    return _open.presentation;
}

void SlidesLoader::Release(const PresentationPtr& presentation)
{
    if (!presentation)
        return;
    if (presentation == _open.presentation) {
        UnloadPresentation();
        return;
    }
    presentation->Dispose();
    // The saved state is emptied but stays set, so RevertLoad still unloads the newer file without
    // bringing back a disposed presentation.
    if (_beforeLoad)
        _beforeLoad = Open();
}

} // namespace movra::slides
