/*
 * Makes views from the template chosen by the type, gives each its data and puts its toggle into
 * the group.
 */
#include "ui/views/AnimationView.h"

namespace movra::ui {

void AnimationView::Init()
{
    setObjectName(QString("%1 (%2)").arg(Data()->Name, QString::number(qHash(Data().get()))));
    emit Changed();
}

AnimationView* AnotherQuizController::CreateItem(const AnimationData& data, ToggleGroup* group)
{
    auto* view = qobject_cast<AnimationView*>(Instantiate(_type == Big ? *_bigTemplate : *_smallTemplate, _content));
    if (!view)
        throw Error("The item template is no AnimationView");
    view->UpdateData(data);
    // The template must have set `toggle` by now, as it is used unchecked.
    view->GetToggle()->SetGroup(group);
    return view;
}

} // namespace movra::ui
