/*
 * Turns record fields into log text, seconds and colours, bounding the numbers on the way.
 */
#include "classroom/protocol/Records.h"

#include <algorithm>
#include <climits>

namespace movra::classroom {

QString SaveWifiViewModel::ToString() const
{
    // Both values go in at once, so a "%2" within the name is not replaced.
    return QString("Name: %1, Save: %2").arg(Name, Save ? "true" : "false");
}

int TimerModel::TotalSeconds() const
{
    // 60LL widens the product before it can overflow; 1 minute and 30 seconds give 90.
    return static_cast<int>(std::clamp<long long>(Minutes * 60LL + Seconds, INT_MIN, INT_MAX));
}

QColor AnswerOptionModel::Color() const
{
    // Any other number of channels gives an invalid QColor.
    if (Rgba.size() != 4)
        return {};
    const auto channel = [this](size_t index) { return std::clamp(Rgba[index], 0.f, 1.f); };
    return QColor::fromRgbF(channel(0), channel(1), channel(2), channel(3));
}

void AnswerOptionModel::SetColor(const QColor& color)
{
    Rgba = {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

} // namespace movra::classroom
