/*
 * Keeps the text panel and the current slide in step in both directions. Slide switches and
 * resizes of the parent run through Show, which places the panel from the slide. What the user
 * types, drags, resizes or deletes runs through Edit, which changes the slide and tells the
 * presentation. The flag _isPlacing keeps the two directions apart, so that placing the panel does
 * not count as a change by the user.
 */
#include "slides/text/SlideTextView.h"

#include "core/log/Log.h"

#include <QScopedValueRollback>

namespace movra::slides {

using core::Log;

namespace {

QString Pair(double x, double y)
{
    return QString("(%1, %2)").arg(x, 0, 'f', 2).arg(y, 0, 'f', 2);
}

} // namespace

void SlideTextView::CopyTextData(const Slide& from, Slide& to)
{
    to.text = from.text;
    to.textPosition = from.textPosition;
    to.textPanelSize = from.textPanelSize;
    to.textFontSize = from.textFontSize;
}

void SlideTextView::PresentationOpened()
{
    connect(Editor(), &SlidesEditor::EditorEnabled, this, &SlideTextView::SetEditable);
    connect(Presentation(), &PresentationData::SlideSwitched, this,
            [this](int, const SlidePtr& slide) { Show(slide); });
    connect(Presentation(), &PresentationData::SlideEdited, this,
            [this](int, const SlidePtr& slide) { OnSlideEdited(*slide); });
    // Text positions count from the parent's centre, so a parent of another size needs the panel
    // placed again.
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(parentItem(), resized, this, [this] { Show(Presentation()->ReadCurrentSlide()); });
    FollowControls();
    Show(Presentation()->ReadCurrentSlide());
}

void SlideTextView::FollowControls()
{
    connect(_addTextButton, &ui::Button::Clicked, this, [this] {
        // Opens the panel for a slide that has no text; the slide itself stays unchanged until the
        // input reports a value.
        UpdatePanelState(true);
        _input->Select();
    });
    connect(_input, &ui::InputField::ValueChanged, this, &SlideTextView::StoreText);
    connect(_dragHandle, &ui::OnDragObject::OnPointerUpEvent, this, &SlideTextView::StorePosition);
    connect(_fontSizeController, &scene::DescriptionFontSizeController::OnFontChanged, this,
            &SlideTextView::StoreFontSize);
    connect(_deleteButton, &ui::Button::Clicked, this, &SlideTextView::DeleteText);
}

void SlideTextView::Show(const SlidePtr& slide)
{
    if (!slide)
        return;
    // A notification would reach StoreText and write the slide's own text back as an edit.
    _input->SetTextWithoutNotify(slide->text);
    UpdatePanelState(!slide->text.isEmpty());
    // What a panel without text looked like is nothing to keep, nor to ask about saving.
    if (slide->text.isEmpty())
        CopyTextData(Slide(), *slide);
    // Comes after the reset above, so a slide without text is shown with the default placing.
    SetPanelSizeAndPosition(*slide);
}

// Refreshes only the text and what is visible. Size, position and font size are left alone, so a
// reported edit does not move the panel.
void SlideTextView::OnSlideEdited(const Slide& slide)
{
    _input->SetTextWithoutNotify(slide.text);
    UpdatePanelState(!slide.text.isEmpty());
}

void SlideTextView::UpdatePanelState(bool isPanelWanted)
{
    const bool hasQuestion = Presentation()->ReadCurrentSlide()->HasQuestion();
    ShowTextPanel(isPanelWanted && !hasQuestion);
    ShowAddTextButton(!isPanelWanted && !hasQuestion);
}

void SlideTextView::SetPanelSizeAndPosition(const Slide& slide)
{
    // Setting the size below calls geometryChange and so StoreSize, which returns while this flag
    // is set, as does StoreFontSize. The former value comes back at the end of the scope.
    const QScopedValueRollback placing(_isPlacing, true);
    // Slide positions have y pointing up, Qt has it pointing down. In a parent of 800 by 600, the
    // slide position (100, 50) puts the item at (500, 250).
    setPosition(parentItem()->boundingRect().center() + QPointF(slide.textPosition.x, -slide.textPosition.y));
    setSize({slide.textPanelSize.x, slide.textPanelSize.y});
    _fontSizeController->SetFontSize(slide.textFontSize);
}

glm::vec2 SlideTextView::AnchoredPosition() const
{
    // Undoes the conversion in SetPanelSizeAndPosition: (500, 250) in a parent of 800 by 600 gives
    // (100, 50) again.
    const QPointF fromCentre = position() - parentItem()->boundingRect().center();
    return {fromCentre.x(), -fromCentre.y()};
}

void SlideTextView::SetEditable(bool isEditable)
{
    _input->SetInteractable(isEditable);
    _deleteButton->setVisible(isEditable);
}

void SlideTextView::geometryChange(const QRectF& now, const QRectF& before)
{
    Widget::geometryChange(now, before);
    // A mere move is not stored here; that happens when the drag handle is released.
    if (Presentation() && now.size() != before.size())
        StoreSize();
}

void SlideTextView::StoreText(const QString& text)
{
    // Edit does nothing without a current slide, so an empty presentation gets a slide before the
    // text is stored.
    if (Presentation()->GetSlideCount() == 0)
        Presentation()->AddSlide();
    Edit([&](Slide& slide) { slide.text = text; });
}

void SlideTextView::StorePosition()
{
    const glm::vec2 anchored = AnchoredPosition();
    Edit([&](Slide& slide) { slide.textPosition = anchored; });
    Log::Print(Pair(anchored.x, anchored.y) + " - position");
    Log::Print(Pair(x(), y()) + " - rect position");
}

void SlideTextView::StoreSize()
{
    const glm::vec2 size(width(), height());
    const SlidePtr current = Presentation()->ReadCurrentSlide();
    // The tolerance keeps rounding differences from counting as a new size.
    if (_isPlacing || !current || glm::distance(size, current->textPanelSize) < 1e-5)
        return;
    Edit([&](Slide& slide) { slide.textPanelSize = size; });
    Log::Print(Pair(size.x, size.y) + " - size delta");
    Log::Print(Pair(width(), height()) + " - rect size");
}

void SlideTextView::StoreFontSize(double fontSize)
{
    const SlidePtr current = Presentation()->ReadCurrentSlide();
    if (_isPlacing || !current || current->textFontSize == fontSize)
        return;
    Edit([&](Slide& slide) { slide.textFontSize = static_cast<float>(fontSize); });
    Log::Print(QString("%1 - font size").arg(fontSize));
}

void SlideTextView::DeleteText()
{
    // The slide takes over the four text fields of a default slide. The panel is placed separately
    // afterwards, because OnSlideEdited leaves its geometry alone.
    Edit([](Slide& slide) { CopyTextData(Slide(), slide); });
    SetPanelSizeAndPosition(Slide());
}

void SlideTextView::Edit(const std::function<void(Slide&)>& change)
{
    if (const SlidePtr slide = Presentation()->ReadCurrentSlide()) {
        // The change is complete before the presentation hears of it.
        change(*slide);
        Presentation()->UpdateCurrentSlide(slide);
    }
}

} // namespace movra::slides
