#pragma once

#include "core/sound/SoundDef.h"

namespace movra::core {

/// Sound definitions by name.
struct SoundBank
{
    /// The sounds of the interface, from "Sounds/SoundBank.json".
    static const SoundBank& Interface();

    /// The first of that name, or null.
    SoundDefPtr FindByName(const QString& name) const;

    std::vector<SoundDefPtr> soundDefs;
};

} // namespace movra::core
