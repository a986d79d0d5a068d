#pragma once

#include "ui/controls/Button.h"
#include "ui/dropdowns/DropdownSelectable.h"
#include "ui/images/RoundedImage.h"
#include "ui/util/ComponentOn.h"

namespace movra::ui {

/// Changes the corners of its dropdown's `RoundedImage` while the list is open.
class DropdownFlexEdges : public ComponentOn<DropdownSelectable>
{
    Q_OBJECT
    QML_ELEMENT
    /// Both are radii in the order top left, top right, bottom left, bottom right.
    Q_PROPERTY(QList<qreal> closed MEMBER _closed)
    Q_PROPERTY(QList<qreal> opened MEMBER _opened)

protected:
    void Start() override;

private:
    void Apply(const QList<qreal>& radii);

    QList<qreal> _closed;
    QList<qreal> _opened;
};

/// Shortens the list of a dropdown that stands lower on the screen, by `adjustBy` for each step of `order`.
class DropdownFlexTemplate : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Popup* listTemplate MEMBER _template)
    Q_PROPERTY(double adjustBy MEMBER _adjustBy)
    Q_PROPERTY(int order MEMBER _order)

public:
    /// Counts only before the component starts.
    void SetOrder(int order) { _order = order; }

protected:
    void Start() override;

private:
    QPointer<Popup> _template;
    double _adjustBy = 0;
    int _order = 0;
};

/// Makes its button step a dropdown to the next option, or with `reverse` to the previous one, wrapping round.
class DropdownIterator : public ComponentOn<Button>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Dropdown* dropdown MEMBER _dropdown)
    Q_PROPERTY(bool reverse MEMBER _reverse)

protected:
    void Start() override;

private:
    QPointer<Dropdown> _dropdown;
    bool _reverse = false;
};

} // namespace movra::ui
