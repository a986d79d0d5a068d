#pragma once

#include "slides/model/Slide.h"
#include "ui/controls/Button.h"
#include "ui/controls/Toggle.h"

namespace movra::slides {

/// One slide of the strip. The selected one offers to move or delete its slide while the presentation is edited.
class SlideItemView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER _toggle)
    Q_PROPERTY(movra::ui::Button* moveLeft MEMBER _moveLeft)
    Q_PROPERTY(movra::ui::Button* moveRight MEMBER _moveRight)
    Q_PROPERTY(movra::ui::Button* remove MEMBER _remove)
    Q_PROPERTY(QString title READ Title NOTIFY Changed)
    Q_PROPERTY(int number MEMBER _number NOTIFY Changed)

public:
    /// The text without its tags, up to and including the first line break, unless it starts with one.
    static QString TitleOf(QString text);

    /// May be called again to follow an edit.
    void Init(const SlidePtr& slide, ui::ToggleGroup* group);
    const SlidePtr& GetSlide() const { return _slide; }
    const QString& Title() const { return _title; }

    /// Tells the item where it stands among `count` items.
    void SetPlace(int index, int count);
    bool CanMoveLeft() const { return _number > 1; }
    bool CanMoveRight() const { return _number < _count; }

    bool IsSelected() const { return _toggle->IsOn(); }
    /// Raises no `Clicked`.
    void SetSelected(bool isSelected);
    void SetEditable(bool isEditable);

signals:
    void Clicked();
    void DeleteClicked();
    void MoveClicked(bool isLeft);

private:
    void Awake() override;
    void Refresh();
    void ShowButtons(bool shown);

    ui::Toggle* _toggle = nullptr;
    ui::Button* _moveLeft = nullptr;
    ui::Button* _moveRight = nullptr;
    ui::Button* _remove = nullptr;
    SlidePtr _slide;
    QString _title;
    int _number = 1;
    int _count = 1;
    bool _isEditable = true;
};

} // namespace movra::slides
