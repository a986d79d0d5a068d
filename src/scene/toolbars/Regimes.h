#pragma once

#include "platform/stage/Component.h"
#include "scene/toolbars/DoubleToggle.h"

#include <QHash>

#include <set>
#include <vector>

namespace movra::scene {

/// The toolbars of a mode scene, as exercises, quizzes and the slides player hide their toggles and bring them back.
class Regimes : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* player MEMBER _player)

public:
    /// An item with a SmoothShow fades. A control that the scene leaves out is skipped.
    static void Show(QQuickItem* target) { SetShown(target, true); }
    static void Hide(QQuickItem* target) { SetShown(target, false); }

    void RememberToggle(const ui::Toggle& toggle);
    void HideToggle(ui::Toggle& toggle, bool untoggle, bool returnStateOnShow);
    /// Also gives the toggle its remembered state, once.
    void ShowToggle(ui::Toggle& toggle);

    void ShowPlayer() { Show(_player); }
    void HidePlayer() { Hide(_player); }

protected:
    /// Throws for a feature that the toolbar lacks.
    static const DoubleToggle& Pick(const std::vector<DoubleToggle*>& features, int index);

private:
    static void SetShown(QQuickItem* target, bool shown);

    QHash<const ui::Toggle*, bool> _bufferedToggles;
    QQuickItem* _player = nullptr;
};

/// Toolbars whose features are named by an enumeration.
template <class Type> class RegimesOf : public Regimes
{
public:
    using ToggleType = Type;
    using Regimes::HideToggle;
    using Regimes::ShowToggle;

    const DoubleToggle& GetToggles(Type type) const { return Pick(Features(), static_cast<int>(type)); }

    void ShowToggle(Type type)
    {
        ShowToggle(*GetToggles(type).Left);
        ShowToggle(*GetToggles(type).Right);
    }

    void HideToggle(Type type, bool untoggle, bool returnStateOnShow)
    {
        HideToggle(*GetToggles(type).Right, untoggle, returnStateOnShow);
        HideToggle(*GetToggles(type).Left, untoggle, returnStateOnShow);
    }

protected:
    /// In the order of the enumeration.
    virtual std::vector<DoubleToggle*> Features() const = 0;

    void ShowToggles(const std::set<Type>& except = {})
    {
        for (int index = 0; index < std::ssize(Features()); ++index) {
            if (!except.contains(Type(index)))
                ShowToggle(Type(index));
        }
    }
};

} // namespace movra::scene
