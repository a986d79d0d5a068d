#pragma once

#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"

namespace movra::guidance {

/// Makes its toggle one answer of a survey's question.
class SurveyToggle : public ui::ComponentOn<ui::Toggle>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label MEMBER _label NOTIFY Changed)

public:
    /// `group` is null where several answers may be checked.
    void Init(const QString& label, ui::ToggleGroup* group)
    {
        _label = label;
        Own().SetGroup(group);
        connect(&Own(), &ui::Toggle::ValueChanged, this, &SurveyToggle::OnValueChange);
        emit Changed();
    }

    bool IsOn() const { return Own().IsOn(); }
    void Set(bool isOn) { Own().SetIsOn(isOn); }
    const QString& GetLabel() const { return _label; }

signals:
    void OnValueChange(bool isOn);

private:
    QString _label;
};

} // namespace movra::guidance
