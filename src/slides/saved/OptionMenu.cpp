/*
 * Builds option menus and closes them after a choice. The factory instantiates a menu on the
 * overlay layer, fills it with rows, and only then places it, since its size depends on them. A
 * chosen row's label passes through the menu's own signal to whoever opened it.
 */
#include "slides/saved/OptionMenu.h"

#include "platform/runtime/Ownership.h"
#include "platform/stage/Stage.h"
#include "ui/util/Canvas.h"

namespace movra::slides {

OptionMenuItem::OptionMenuItem()
{
    connect(this, &Button::Clicked, this, [this] { emit OnClick(_label); });
}

void OptionMenuItem::Init(const QString& label)
{
    _label = label;
    emit Changed();
}

void OptionMenu::Init(const QStringList& labels, const QList<QQuickItem*>& relatedItems)
{
    for (const QString& label : labels) {
        auto* item = static_cast<OptionMenuItem*>(Instantiate("slides/saved/OptionMenuRow.qml", _content));
        item->Init(label);
        connect(item, &OptionMenuItem::OnClick, this, [this](const QString& chosen) {
            // Emitted before closing, so a listener hears the choice before OnClose.
            emit OnClick(chosen);
            Close();
        });
    }
    // Lays the rows out now, because Create reads the menu's size right after Init.
    QMetaObject::invokeMethod(_content, "forceLayout");
    _outsideClick->AddRelatedItems(relatedItems);
}

void OptionMenu::Close()
{
    Destroy(this);
}

OptionMenu* OptionMenuFactory::Create(const QStringList& labels, const QPointF& position,
                                      const QList<QQuickItem*>& relatedItems)
{
    QQuickItem* layer = _stage.OverlayLayer();
    auto* menu = static_cast<OptionMenu*>(_stage.Instantiate("slides/saved/OptionMenuTemplate.qml", layer, _services));
    menu->setParent(this);
    menu->setZ(ui::Canvas::PopupZ);
    menu->Init(labels, relatedItems);
    const QPointF corner = layer->mapFromScene(position);
    // Keeps the menu within the layer's width: at x 700 in a layer 800 wide, a menu 200 wide moves
    // to 600.
    menu->setX(std::clamp(corner.x(), 0.0, layer->width() - menu->width()));
    menu->setY(std::min(corner.y(), layer->height() - menu->height()));
    return menu;
}

} // namespace movra::slides
