/*
 * Builds a ball bearing from turned profiles, with one pitch radius and one ball radius shared by
 * rings, balls and cage.
 */
#include "modelling/Samples.h"

namespace movra::samples {

Model MakeBearing()
{
    constexpr int Balls = 9;
    constexpr double Pitch = 1.4;
    constexpr double BallRadius = 0.33;
    // Cut out of both rings, it leaves grooves of the balls' own radius. They reach from 1.07 to
    // 1.73, which is 0.11 deep in each ring.
    const Shape raceway = LatheZ(Chrome, Circle(BallRadius, {Pitch, 0}, 24), 64);
    const auto ring = [&](double inner, double outer) {
        return LatheZ(Steel, Rectangle({inner, -0.45}, {outer, 0.45}, 0.06), 64) - raceway;
    };

    Model bearing{{"bearing"}};
    bearing.Add("OuterRing", ring(1.62, 2.0));
    bearing.Add("InnerRing", ring(0.8, 1.18));
    bearing.Add("Balls", AroundZ(Balls, Sphere(Chrome, BallRadius, {Pitch, 0, 0})));
    const Shape pocket = Move(Pitch, 0, 0) * TurnY(90) * Ring(Brass, BallRadius - 0.01, BallRadius + 0.03, -0.1, 0.1);
    bearing.Add("Cage", AroundZ(Balls, pocket) + Ring(Brass, Pitch - 0.1, Pitch + 0.1, -0.04, 0.04, 64));
    return bearing;
}

} // namespace movra::samples
