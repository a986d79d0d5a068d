#pragma once

#include "scene/description/DescriptionFontSizeController.h"
#include "slides/editor/OfPresentation.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/panels/OnDragObject.h"

namespace movra::slides {

/// The text panel of the current slide; what the user does to it goes into the slide. Its parent is as large as the
/// canvas. A slide with a question shows none.
class SlideTextView : public OfPresentation<Widget>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::InputField* input MEMBER _input)
    Q_PROPERTY(movra::ui::Button* deleteButton MEMBER _deleteButton)
    Q_PROPERTY(movra::ui::Button* addTextButton MEMBER _addTextButton)
    Q_PROPERTY(movra::ui::OnDragObject* dragHandle MEMBER _dragHandle)
    Q_PROPERTY(movra::scene::DescriptionFontSizeController* fontSizeController MEMBER _fontSizeController)

public:
    static void CopyTextData(const Slide& from, Slide& to);

    void ShowTextPanel(bool shown) { setVisible(shown); }
    /// Never while playing.
    void ShowAddTextButton(bool shown) { _addTextButton->setVisible(shown && Editor()->IsActive()); }
    void UpdatePanelState(bool isPanelWanted);
    /// Writes nothing back.
    void SetPanelSizeAndPosition(const Slide& slide);

private:
    void PresentationOpened() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    void FollowControls();
    void Show(const SlidePtr& slide);
    void OnSlideEdited(const Slide& slide);
    void SetEditable(bool isEditable);
    void StoreText(const QString& text);
    void StorePosition();
    void StoreSize();
    void StoreFontSize(double fontSize);
    void DeleteText();
    void Edit(const std::function<void(Slide&)>& change);
    glm::vec2 AnchoredPosition() const;

    ui::InputField* _input = nullptr;
    ui::Button* _deleteButton = nullptr;
    ui::Button* _addTextButton = nullptr;
    ui::OnDragObject* _dragHandle = nullptr;
    scene::DescriptionFontSizeController* _fontSizeController = nullptr;
    bool _isPlacing = false;
};

} // namespace movra::slides
