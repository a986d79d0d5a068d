/*
 * A button shows and hides a panel of icon buttons. Each item turns its button's click into
 * `OnClick`, and the menu answers by showing the picture, hiding the panel and reporting the name.
 */
#include "ui/dropdowns/DropdownIcons.h"

#include "ui/util/Extensions.h"

namespace movra::ui {

void DropdownIconsItem::Awake()
{
    connect(&Own(), &Button::Clicked, this, [this] { emit OnClick(_iconName, _icon); });
}

void DropdownIcons::Start()
{
    connect(&Own(), &Button::Clicked, this, [this] { _content->setVisible(!_content->isVisible()); });
    // Items are looked up once, so buttons added later are not connected.
    for (const auto* button : Extensions::GetAllChildren<Button>(*_content)) {
        if (const auto* item = GetComponent<DropdownIconsItem>(*button))
            connect(item, &DropdownIconsItem::OnClick, this, &DropdownIcons::ItemClicked);
    }
}

void DropdownIcons::ItemClicked(const QString& name, const QString& picture)
{
    Extensions::SetIcon(*_activeIcon, picture);
    _content->setVisible(false);
    emit OnValueChange(name);
}

} // namespace movra::ui
