/*
 * Restyles a list item by finding its parts among its descendants by object name; a part that the
 * item lacks is skipped.
 */
#include "ui/lists/ItemVisual.h"

#include "core/brand/ColorConfig.h"
#include "ui/util/Extensions.h"

#include <QQuickItem>

namespace movra::ui {

namespace {

constexpr int UnselectedColorId = 658;
constexpr int SelectedColorId = 659;

} // namespace

void UpdateItemVisual(bool selected, const QQuickItem& item)
{
    const auto descendants = Extensions::GetAllChildren(item);
    // Only the first match is changed, so a second descendant with the same name keeps its look.
    const auto setOnFirst = [&](QStringView name, const char* property, const QVariant& value) {
        const auto found =
            std::ranges::find_if(descendants, [name](const auto* child) { return child->objectName() == name; });
        if (found != descendants.end())
            (*found)->setProperty(property, value);
    };
    // Selection switches both arguments together: 1 with 659 when selected, 0 with 658 otherwise.
    const QColor color = core::ColorConfig::GetInstance().GetColor(core::ColorType::Text, selected ? 1 : 0,
                                                                   selected ? SelectedColorId : UnselectedColorId);
    setOnFirst(u"Pointer", "visible", selected);
    setOnFirst(u"Label colored", "color", color);
    setOnFirst(u"Icon colored", "color", color);
}

} // namespace movra::ui
