/*
 * Searches the asker's canvas for a control by name and class, and stops at the first visible
 * match.
 */
#include "guidance/tutorials/FindControl.h"

#include "platform/stage/Stage.h"
#include "ui/util/Extensions.h"

namespace movra::guidance {

QQuickItem* FindControl(const QObject& asker, const QString& name, const QMetaObject& type)
{
    if (name.isEmpty())
        return nullptr;
    QQuickItem* hidden = nullptr;
    for (QQuickItem* item : ui::Extensions::GetAllChildren(*Stage::Of(&asker)->Canvas())) {
        if (item->objectName() != name || !type.cast(item))
            continue;
        if (item->isVisible())
            return item;
        // Kept only as a fallback; among several hidden matches the last one wins.
        hidden = item;
    }
    return hidden;
}

} // namespace movra::guidance
