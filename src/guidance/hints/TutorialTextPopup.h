#pragma once

#include "guidance/hints/PopAnimation.h"
#include "guidance/hints/TutorialTextLabel.h"
#include "ui/controls/Button.h"

namespace movra::guidance {

/// A text bubble with a skip button and, unless that is hidden, a next button. Its look is `TutorialBubble`.
class TutorialTextPopup : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::guidance::TutorialTextLabel* textLabel MEMBER _textLabel)
    Q_PROPERTY(movra::ui::Button* skipButton MEMBER _skipButton)
    Q_PROPERTY(movra::ui::Button* nextButton MEMBER _nextButton)
    /// Of a target, where the bubble stands unless there is no room. `Left` and `Right` turn round with the canvas.
    Q_PROPERTY(Side side MEMBER _side NOTIFY SideChanged)
    /// The point of its own edge that is nearest to the target; null without one.
    Q_PROPERTY(QPointF tip MEMBER _tip NOTIFY Changed)

public:
    enum Side { Above, Below, Left, Right };
    Q_ENUM(Side)

    void SetText(const QString& text) { _textLabel->Init(text); }
    void Open();
    void Close() { Animate(false); }
    void Animate(bool open);

    /// Each of these keeps the bubble in its place while the target moves, and inside the canvas. Offsets are y up.
    void StandBeside(QQuickItem& target, QPointF offset) { Follow(target, Placement::Beside, offset); }
    void CentreOn(QQuickItem& target, QPointF offset) { Follow(target, Placement::Centred, offset); }
    void LevelWith(QQuickItem& target) { Follow(target, Placement::Level, {}); }

signals:
    void OnNext();
    void OnSkip();
    void SideChanged();

private:
    enum class Placement { Beside, Centred, Level };

    void Awake() override;
    void LateTick() override { Place(); }
    void Follow(QQuickItem& target, Placement placement, QPointF offset);
    void Place();
    QPointF PositionBeside(const QRectF& target, const QRectF& room) const;

    TutorialTextLabel* _textLabel = nullptr;
    ui::Button* _skipButton = nullptr;
    ui::Button* _nextButton = nullptr;
    Side _side = Above;
    QPointF _tip;
    PopAnimation _times;
    QPointer<QQuickItem> _target;
    Placement _placement = Placement::Beside;
    QPointF _offset;
    bool _isOpen = false;
};

} // namespace movra::guidance
