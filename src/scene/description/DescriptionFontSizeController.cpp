/*
 * Each button press moves the size by one step through SetFontSize, which clamps it and then emits
 * both signals, so a press at a limit still announces the unchanged size.
 */
#include "scene/description/DescriptionFontSizeController.h"

#include <algorithm>

namespace movra::scene {
namespace {

constexpr double FONT_SIZE_STEP = 2;
constexpr double MIN_FONT_SIZE = 12;
constexpr double MAX_FONT_SIZE = 72;

} // namespace

void DescriptionFontSizeController::Awake()
{
    connect(_increaseButton, &ui::Button::Clicked, this, &DescriptionFontSizeController::IncreaseFontSize);
    connect(_decreaseButton, &ui::Button::Clicked, this, &DescriptionFontSizeController::DecreaseFontSize);
}

void DescriptionFontSizeController::SetFontSize(double fontSize)
{
    // From 71 a plus asks for 73 and gets 72; a minus then gives 70.
    _fontSize = std::clamp(fontSize, MIN_FONT_SIZE, MAX_FONT_SIZE);
    emit Changed();
    emit OnFontChanged(_fontSize);
}

void DescriptionFontSizeController::IncreaseFontSize()
{
    SetFontSize(_fontSize + FONT_SIZE_STEP);
}

void DescriptionFontSizeController::DecreaseFontSize()
{
    SetFontSize(_fontSize - FONT_SIZE_STEP);
}

} // namespace movra::scene
