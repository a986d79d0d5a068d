#pragma once

#include "content/records/LoadedCoursesState.h"
#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"
#include "platform/world/LightningBolt.h"

namespace movra::scene {
class ModeStarter;
}

namespace movra::study {

/// Draws the bonds of a molecule as jagged strokes that follow their atoms. A stroke is drawn anew only when an atom
/// moves: one that flickered on a still molecule would draw the whole view again in every frame.
class MolecularLinksLoader : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(QColor strokeColor MEMBER _strokeColor)
    /// In world units.
    Q_PROPERTY(double strokeWidth MEMBER _strokeWidth)

public:
    using Component::Component;

    void Inject(scene::ModeStarter& modeStarter);

    /// Builds one bond a frame.
    void LoadMolecularLinks(Node* model, std::vector<content::MolecularLinkData> links);

    void AllPartsAssembled() { SetAllLinksEnabled(true); }
    void DisassembleStarted() { SetAllLinksEnabled(false); }
    void SetAllLinksEnabled(bool enabled);

    /// Hides the bonds that end in a grabbed part, and shows them again when it is released in its socket.
    void StateChanged(Node* part, bool isGrabbed);

    const std::vector<LightningBolt*>& LinkComponents() const { return _linkComponents; }

private:
    void LateTick() override;
    void OnDestroy() override;
    void ModeLoaded(const content::LoadedCoursesState& state);
    Task<> Build(QPointer<Node> model, std::vector<content::MolecularLinkData> links);
    void AddBond(Node& start, Node& end, int strokes);
    void OnSocketStateChange(const Node& object, bool isGrabbed);

    QColor _strokeColor = Qt::white;
    double _strokeWidth = 0.02;
    std::vector<LightningBolt*> _linkComponents;
};

} // namespace movra::study
