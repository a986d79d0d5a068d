/*
 * Small components that attach to a dropdown, its list or a button, and do their wiring or their
 * single adjustment in `Start`.
 */
#include "ui/dropdowns/DropdownHelpers.h"

namespace movra::ui {

void DropdownFlexEdges::Start()
{
    connect(&Own(), &DropdownSelectable::OnOpen, this, [this] { Apply(_opened); });
    connect(&Own(), &DropdownSelectable::OnClose, this, [this] { Apply(_closed); });
}

void DropdownFlexEdges::Apply(const QList<qreal>& radii)
{
    // Missing entries count as 0: a list of 8, 8 rounds only the top corners.
    GetComponent<RoundedImage>(Own())->SetRadii({radii.value(0), radii.value(1), radii.value(2), radii.value(3)});
}

void DropdownFlexTemplate::Start()
{
    _template->setProperty("maximumHeight", _template->property("maximumHeight").toDouble() - _adjustBy * _order);
}

void DropdownIterator::Start()
{
    // Adding the count keeps the remainder from going negative: from option 0 of 5, a step back
    // gives (0 - 1 + 5) % 5 = 4.
    connect(&Own(), &Button::Clicked, _dropdown, [dropdown = _dropdown.data(), step = _reverse ? -1 : 1] {
        if (const int count = int(dropdown->Options().size()); count > 0)
            dropdown->SetValue((dropdown->Value() + step + count) % count);
    });
}

} // namespace movra::ui
