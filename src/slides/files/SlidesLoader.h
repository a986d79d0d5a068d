#pragma once

#include "slides/model/PresentationData.h"
#include "slides/model/PresentationMetadata.h"

#include <optional>

namespace movra::slides {

class ISlidesFilesRegistry;

/// The process-wide events of SlidesLoader.
class SlidesLoaderEvents : public QObject
{
    Q_OBJECT
signals:
    void OnSlidesSave();
};

/// Holds the open presentation across scene changes, and moves it into and out of files.
///
/// A file is loaded before it is known whether its course can be opened. Until a slides scene claims it, `RevertLoad`
/// brings back what was open before.
class SlidesLoader : public QObject
{
    Q_OBJECT
public:
    explicit SlidesLoader(ISlidesFilesRegistry& registry) : _registry(registry) {}

    static SlidesLoaderEvents& Events();

    /// Null while none is open.
    const PresentationPtr& LoadedPresentation() const { return _open.presentation; }
    /// Null for a presentation that was never saved.
    const MetadataPtr& LoadedPresentationMetadata() const { return _open.metadata; }

    /// These throw Error, and then leave the open presentation as it was.
    void CreateNewPresentation(const QString& courseId);
    void LoadPresentationFile(const QString& path);
    void SavePresentationToFile(const QString& path);

    void UnloadPresentation();
    void RevertLoad();

    /// For a slides scene that starts: the open presentation if it is of that course. Any other is unloaded.
    PresentationPtr Claim(const QString& courseId);
    /// For a slides scene that ends: unloads its presentation, but not one that was loaded for the next scene.
    void Release(const PresentationPtr& presentation);

signals:
    void OnSlidesLoad();
    void OnNewPresentationCreated();

private:
    struct Open
    {
        PresentationPtr presentation;
        MetadataPtr metadata;
    };

    void Register(const QString& path);

    ISlidesFilesRegistry& _registry;
    Open _open;
    std::optional<Open> _beforeLoad;
};

} // namespace movra::slides
