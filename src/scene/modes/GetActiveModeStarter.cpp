/*
 * Searches the open scenes by the three mode names, in a fixed order, and returns the starter held
 * by the first GetActiveModeStarter component found.
 */
#include "scene/modes/GetActiveModeStarter.h"

#include "platform/runtime/SceneManager.h"

namespace movra::scene {

ModeStarter* GetActiveModeStarter::Find(const SceneManager& scenes)
{
    for (const char* name : {"Objects", "Animations", "Slides"}) {
        const Scene* open = scenes.Find(name);
        if (const auto* component = open ? open->findChild<GetActiveModeStarter*>() : nullptr)
            return component->ModeStarter();
    }
    return nullptr;
}

} // namespace movra::scene
