/*
 * Prepares outlines once and toggles them later. InitializeOutlinables adds a new outline on each
 * call, so it should run once for each node.
 */
#include "scene/parts/OutlineSwitcher.h"

#include "platform/world/Node.h"
#include "platform/world/Outline.h"
#include "platform/world/Renderer.h"

namespace movra::scene::OutlineSwitcher {

void InitializeOutlinables(const std::vector<Node*>& objects)
{
    for (Node* object : objects) {
        auto* outline = object->AddComponent<Outline>(object->GetComponentsInChildren<Renderer>());
        outline->frontColor = Qt::green;
        outline->backColor = Qt::red;
        outline->SetEnabled(false);
    }
}

void SetOutlineEnabled(const std::vector<Node*>& objects, bool enabled)
{
    for (Node* object : objects) {
        // The search goes below the node, so outlines of listed nodes nested under it switch too.
        for (Outline* outline : object->GetComponentsInChildren<Outline>())
            outline->SetEnabled(enabled);
    }
}

} // namespace movra::scene::OutlineSwitcher
