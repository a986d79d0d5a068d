/*
 * Keeps the set of sources that are moving and, after each change, emits the lower scale while any
 * is left in it and the upper scale once it is empty.
 */
#include "core/settings/DynamicResolutionSetter.h"

namespace movra::core {

DynamicResolutionSetter::DynamicResolutionSetter(float minScale, float maxScale)
    : _minScale(minScale), _maxScale(maxScale)
{}

void DynamicResolutionSetter::SetMoving(Source source, bool isMoving)
{
    if (isMoving)
        _moving.insert(source);
    else
        _moving.erase(source);
    UpdateResolution();
}

void DynamicResolutionSetter::UnbindAutoAssembly(const QObject& assembler)
{
    assembler.disconnect(this);
    // With its signals cut, an assembly still under way could no longer report its end.
    SetMoving(Source::AutoAssembly, false);
}

void DynamicResolutionSetter::Reset()
{
    _moving.clear();
    UpdateResolution();
}

void DynamicResolutionSetter::UpdateResolution()
{
    emit OnScaleSetEvent(_moving.empty() ? _maxScale : _minScale);
}

} // namespace movra::core
