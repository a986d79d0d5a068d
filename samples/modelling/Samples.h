/*
 * Declares the builders of the sample models; each returns its Model by value, so the caller owns
 * it.
 */
#pragma once

#include "Model.h"

namespace movra::samples {

Model MakeEngine();
Model MakeGearbox();
Model MakeMicroscope();
Model MakeAcrylonitrile();
Model MakeWater();
Model MakeEye();
Model MakeMotor();
Model MakeMoonPhases();
Model MakeBearing();

Model MakeWorkshop();
Model MakeStudio();
Model MakeSpace();

} // namespace movra::samples
