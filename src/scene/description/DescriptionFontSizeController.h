#pragma once

#include "platform/stage/Component.h"
#include "ui/controls/Button.h"

namespace movra::scene {

/// The size of a text that a plus and a minus button change; the text binds to `fontSize`.
class DescriptionFontSizeController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Button* increaseButton MEMBER _increaseButton)
    Q_PROPERTY(movra::ui::Button* decreaseButton MEMBER _decreaseButton)
    Q_PROPERTY(double fontSize MEMBER _fontSize NOTIFY Changed)

public:
    double FontSize() const { return _fontSize; }
    void SetFontSize(double fontSize);
    void IncreaseFontSize();
    void DecreaseFontSize();

signals:
    /// At every request, with the size that holds after it.
    void OnFontChanged(double fontSize);

private:
    void Awake() override;

    ui::Button* _increaseButton = nullptr;
    ui::Button* _decreaseButton = nullptr;
    double _fontSize = 24;
};

} // namespace movra::scene
