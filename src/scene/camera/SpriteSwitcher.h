#pragma once

#include "platform/runtime/Task.h"
#include "platform/world/NodeComponent.h"

#include <QImage>

#include <functional>

namespace movra::scene {

/// Shows one of the flat backgrounds behind the model; it sits on the camera. Of overlapping switches the last one
/// wins.
class SpriteSwitcher final : public NodeComponent
{
    Q_OBJECT
public:
    /// Gives the picture of a name.
    using Loader = std::function<Task<QImage>(const QString&)>;

    SpriteSwitcher(QStringList names, Loader load);

    /// An unknown name takes the picture away for good: a location shows its own sky.
    Task<> SwitchSpriteByName(QString name);
    Task<> SwitchSpriteByIndex(int index);

    int ActiveSprite() const { return _activeSprite; }
    bool IsTransparent() const { return _isTransparent; }

private:
    void Show(const QImage& picture) const;

    QStringList _names;
    Loader _load;
    int _activeSprite = 0;
    int _lastRequest = 0;
    bool _isTransparent = false;
};

} // namespace movra::scene
