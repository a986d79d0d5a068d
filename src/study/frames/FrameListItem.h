#pragma once

#include "content/records/InteractiveAnimationsData.h"
#include "ui/controls/Toggle.h"
#include "ui/lists/IListViewItem.h"
#include "ui/windows/View.h"

namespace movra::study {

/// An item of the list of frames and questions, in either of its two presentations.
class FrameListItem : public Widget, public ui::IListViewItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER _toggle)
    Q_PROPERTY(QString label MEMBER _label NOTIFY Changed)

public:
    using Widget::Widget;

    ui::Toggle& Control() const { return *_toggle; }
    QString Name() const override { return _label; }
    void SubscribeOnToggle(QObject* context, std::function<void(bool)> listener) override;
    void Toggle() override { _toggle->SetIsOn(true); }

    /// Whether the item is part of the sequence, whether or not its list is on screen.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);

    /// A hidden item takes no room, but stays part of the sequence.
    void Show(bool value);

    /// From now on this item silently takes the state of `another`, and reports it with `OnToggle`.
    void Synchronize(const FrameListItem& another);

signals:
    void OnToggle(bool isOn);

protected:
    void Awake() override;

    QString _label;

private:
    ui::Toggle* _toggle = nullptr;
    bool _isActive = true;
};

/// A frame, under its title.
class InteractiveAnimationView : public ui::View<content::AnimationFrameData, FrameListItem>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString number MEMBER _number NOTIFY NumberChanged)

public:
    int FrameId() const { return Data()->frameId; }

    /// For the learner, frames are numbered from 1.
    void ShowId();

signals:
    void NumberChanged();

private:
    void Init() override;

    QString _number;
};

/// A question. Its caption comes from the template, so that the list gives nothing away.
class InteractiveQuestionView : public ui::View<content::QuestionData, FrameListItem>
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace movra::study
