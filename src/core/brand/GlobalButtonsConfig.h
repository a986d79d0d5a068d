#pragma once

#include <QPointF>

namespace movra::core {

enum class ButtonType { Default, Push };

/// The look of the global buttons.
struct GlobalButtonsConfig
{
    static const GlobalButtonsConfig& GetInstance();

    ButtonType Type = ButtonType::Default;
    /// How far the icon of a pushed button moves, y up.
    QPointF PushPixels;
};

} // namespace movra::core
