#pragma once

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Context.h"
#include "scene/modes/ModeStarter.h"
#include "slides/editor/SlidesEditor.h"
#include "slides/files/SlidesLoader.h"

namespace movra::slides {

/// A widget or component of the slides scene that works on the scene's presentation. It gets that once the mode has
/// loaded, never earlier: until then the loader may hold another.
template <class Base> class OfPresentation : public Base
{
    MOVRA_INJECT(Base)

public:
    void Inject(scene::ModeStarter& modeStarter, SlidesLoader& loader, SlidesEditor& editor)
    {
        _editor = &editor;
        const auto take = [this, &loader] {
            _presentation = loader.LoadedPresentation();
            if (!_presentation)
                throw Error("PresentationData is not loaded!");
            PresentationOpened();
        };
        QObject::connect(&modeStarter, &scene::ModeStarter::ModeLoaded, this, take, Qt::SingleShotConnection);
    }

protected:
    virtual void PresentationOpened() {}

    /// Null before `PresentationOpened`.
    PresentationData* Presentation() const { return _presentation.get(); }
    SlidesEditor* Editor() const { return _editor; }

private:
    SlidesEditor* _editor = nullptr;
    PresentationPtr _presentation;
};

} // namespace movra::slides
