#pragma once

#include "ui/controls/Selectable.h"

namespace movra::ui {

/// A control that is clicked. Its looks are `Button`, `IconButton` and `ListRow`.
class Button : public Selectable
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
    Q_PROPERTY(Kind kind MEMBER _kind NOTIFY KindChanged)

public:
    enum Kind { Standard, Main, Destructive, Flat };
    Q_ENUM(Kind)

    using Selectable::Selectable;

    /// Acts as a click by the user; does nothing unless the button is usable.
    void Click();

signals:
    void Clicked();
    /// `Clicked` under the name that QML can handle, for delegates: `onClicked: view.Choose(index)`.
    void clicked();
    void KindChanged();

protected:
    void Activate() override { Click(); }

private:
    Kind _kind = Standard;
};

} // namespace movra::ui
