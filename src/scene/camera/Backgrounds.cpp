/*
 * Holds the built-in backgrounds as pairs of colours and paints each as a radial gradient.
 */
#include "scene/camera/Backgrounds.h"

#include <QPainter>

namespace movra::scene {

QImage Background::Paint() const
{
    QImage picture(640, 360, QImage::Format_RGB32);
    QRadialGradient light(QPointF(0.5, 0.42), 0.8);
    // Coordinates are fractions of the filled rectangle, so the light sits at about (320, 151) in
    // the picture.
    light.setCoordinateMode(QGradient::ObjectMode);
    light.setStops({{0.1, centre}, {1, edge}});
    QPainter(&picture).fillRect(picture.rect(), light);
    return picture;
}

const std::vector<Background>& Backgrounds()
{
    // Built on the first call and kept, so references to its entries stay valid.
    static const std::vector<Background> backgrounds = {
        {DEFAULT_BACKGROUND, QColor(0xE6F0FD), QColor(0x8FB2E3)}, {"Orvel_white", QColor(0xFFFFFF), QColor(0xDDE2EB)},
        {"Orvel_green", QColor(0xEAF6EE), QColor(0x98C7AC)},      {"Orvel_sand", QColor(0xFCF6EA), QColor(0xD9BF96)},
        {"Orvel_grey", QColor(0x8791A1), QColor(0x3A4250)},       {"Orvel_night", QColor(0x2C3E66), QColor(0x0B1120)},
    };
    return backgrounds;
}

} // namespace movra::scene
