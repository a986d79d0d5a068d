/*
 * Reads how the global buttons look and how far a push moves their icon, once, from the packed
 * record.
 */
#include "core/brand/GlobalButtonsConfig.h"

#include "core/brand/BrandRecord.h"

namespace movra::core {

namespace {

GlobalButtonsConfig Read(const Json& json)
{
    GlobalButtonsConfig config;
    ReadField(json, "Type", config.Type);
    // SizeField reads an x/y pair, so the width carries x and the height y.
    const QSizeF offset = SizeField(json, "PushPixels");
    config.PushPixels = {offset.width(), offset.height()};
    return config;
}

} // namespace

const GlobalButtonsConfig& GlobalButtonsConfig::GetInstance()
{
    static const GlobalButtonsConfig instance = Read(LoadBrandRecord("GlobalButtonsConfig"));
    return instance;
}

} // namespace movra::core
