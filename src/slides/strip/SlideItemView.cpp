/*
 * Shows one slide of the strip and turns input on it into signals, leaving the changes to the
 * list. The buttons depend on selection, editing and place, so a change to any of these runs
 * ShowButtons again.
 */
#include "slides/strip/SlideItemView.h"

#include "ui/lists/ItemVisual.h"

#include <QRegularExpression>

namespace movra::slides {

namespace {

constexpr double ABOVE_NEIGHBOURS = 10;

} // namespace

QString SlideItemView::TitleOf(QString text)
{
    static const QRegularExpression tag("<.*?>");
    static const QRegularExpression lineBreak("[\r\n]");
    text.remove(tag);
    // Searched after the tags are gone: "<b>Cell</b>\nParts" becomes "Cell\nParts", the break is
    // at 4, and the first 5 characters are kept. A break at 0 keeps the whole text.
    const qsizetype end = text.indexOf(lineBreak);
    return end > 0 ? text.left(end + 1) : text;
}

void SlideItemView::Awake()
{
    connect(_toggle, &ui::Toggle::IsOnChanged, this, &SlideItemView::Refresh);
    connect(_toggle, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
        if (isOn)
            emit Clicked();
    });
    connect(_moveLeft, &ui::Button::Clicked, this, [this] { emit MoveClicked(true); });
    connect(_moveRight, &ui::Button::Clicked, this, [this] { emit MoveClicked(false); });
    connect(_remove, &ui::Button::Clicked, this, &SlideItemView::DeleteClicked);
    Refresh();
}

void SlideItemView::Init(const SlidePtr& slide, ui::ToggleGroup* group)
{
    _slide = slide;
    _toggle->SetGroup(group);
    if (const QString title = TitleOf(slide->text); title != _title) {
        _title = title;
        emit Changed();
    }
}

void SlideItemView::SetPlace(int index, int count)
{
    // Counted from 1: index 0 of 3 gives number 1, which can move right but not left.
    _number = index + 1;
    _count = count;
    emit Changed();
    ShowButtons(_isEditable && IsSelected());
}

void SlideItemView::SetSelected(bool isSelected)
{
    _toggle->SetIsOnWithoutNotify(isSelected);
}

void SlideItemView::SetEditable(bool isEditable)
{
    _isEditable = isEditable;
    ShowButtons(_isEditable && IsSelected());
}

void SlideItemView::Refresh()
{
    ui::UpdateItemVisual(IsSelected(), *this);
    ShowButtons(_isEditable && IsSelected());
}

void SlideItemView::ShowButtons(bool shown)
{
    _remove->setVisible(shown);
    _moveLeft->setVisible(shown && CanMoveLeft());
    _moveRight->setVisible(shown && CanMoveRight());
    // Raises the item while its buttons show, so that neighbours do not cover them.
    setZ(shown ? ABOVE_NEIGHBOURS : 0);
}

} // namespace movra::slides
