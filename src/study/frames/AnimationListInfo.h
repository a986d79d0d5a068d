#pragma once

#include "platform/stage/Component.h"
#include "study/frames/FrameListItem.h"
#include "ui/lists/ListView.h"

namespace movra::study {

/// The merged list of frames and questions, and the learner's place in it. It is shown twice, as a strip and as a
/// column; the items handed out here are the strip's. Lookups pass over inactive items and give null for none.
class AnimationListInfo : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(movra::ui::ListView* listHorizontal MEMBER _listHorizontal)
    Q_PROPERTY(movra::ui::ListView* listVertical MEMBER _listVertical)

public:
    using Component::Component;
    using Items = std::vector<FrameListItem*>;

    void Init(const Items& horizontalItems, const Items& verticalItems);
    bool IsInit() const { return _isInit; }

    std::vector<InteractiveAnimationView*> Animations() const { return AllOfKind<InteractiveAnimationView>(); }
    std::vector<InteractiveQuestionView*> Questions() const { return AllOfKind<InteractiveQuestionView>(); }

    /// The item that was switched last; at first, and after the end of the list, the first one.
    FrameListItem* GetActiveElement() const { return _activeElement; }
    FrameListItem* GetFirstElement() const { return _items.empty() ? nullptr : _items.front(); }
    FrameListItem* GetLastElement() const { return _items.empty() ? nullptr : _items.back(); }
    FrameListItem* GetLastVisibleElement() const;
    bool IsFirstElementActive() const { return _activeElement == GetFirstElement(); }
    bool IsLastElementActive() const { return _activeElement == GetLastElement(); }

    /// These pass over items of the other kind.
    FrameListItem* GetNextElement() const;
    InteractiveAnimationView* GetNextAnimation() const;
    InteractiveQuestionView* GetNextQuestion() const;

    /// These look only at the item directly before the active one.
    FrameListItem* GetPreviousElement() const;
    InteractiveAnimationView* GetPrevioustAnimation() const;
    InteractiveQuestionView* GetPreviousQuestion() const;

signals:
    void OnInit();
    void OnAnimationToggle(movra::study::InteractiveAnimationView* item, bool isOn);
    void OnQuestionToggle(movra::study::InteractiveQuestionView* item, bool isOn);

protected:
    /// Marks the first item and makes it the active one without switching it on.
    void ReturnToFirstElement();

private:
    template <class Kind> std::vector<Kind*> AllOfKind() const
    {
        std::vector<Kind*> found;
        for (FrameListItem* item : _items) {
            if (auto* match = qobject_cast<Kind*>(item))
                found.push_back(match);
        }
        return found;
    }

    template <class Kind> Kind* NextOfKind() const;
    Items VisibleItems() const;
    void ItemToggled(FrameListItem* item, bool isOn);

    ui::ListView* _listHorizontal = nullptr;
    ui::ListView* _listVertical = nullptr;
    Items _items;
    FrameListItem* _activeElement = nullptr;
    bool _isInit = false;
};

} // namespace movra::study
