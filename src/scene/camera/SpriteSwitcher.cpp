/*
 * Loads a background picture by name or index and puts it on the camera of the same node. Loads
 * may overlap, so a finished one is shown only if no later request was made and the background has
 * not been made transparent.
 */
#include "scene/camera/SpriteSwitcher.h"

#include "core/log/Log.h"
#include "platform/world/Camera.h"
#include "platform/world/Node.h"

namespace movra::scene {

SpriteSwitcher::SpriteSwitcher(QStringList names, Loader load) : _names(std::move(names)), _load(std::move(load)) {}

Task<> SpriteSwitcher::SwitchSpriteByName(QString name)
{
    const auto index = static_cast<int>(_names.indexOf(name));
    if (index < 0) {
        _isTransparent = true;
        Show({});
        co_return;
    }
    _activeSprite = index;
    co_await SwitchSpriteByIndex(index);
}

Task<> SpriteSwitcher::SwitchSpriteByIndex(int index)
{
    if (index < 0 || index >= _names.size()) {
        core::Log::Print(QString("Sprite index = %1 is out of range!").arg(index));
        co_return;
    }
    // Each request takes a new number; a different number after the load means that a later switch
    // has superseded this one.
    const int request = ++_lastRequest;
    const QImage picture = co_await _load(_names[index]);
    if (request != _lastRequest)
        co_return;
    _activeSprite = index;
    if (!_isTransparent)
        Show(picture);
}

void SpriteSwitcher::Show(const QImage& picture) const
{
    GetNode()->GetComponent<Camera>()->backgroundPicture = picture;
}

} // namespace movra::scene
