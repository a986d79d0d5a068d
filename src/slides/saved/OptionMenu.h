#pragma once

#include "ui/controls/Button.h"
#include "ui/widgets/OutsideClick.h"

namespace movra {
class Context;
class Stage;
} // namespace movra

namespace movra::slides {

/// A row of an option menu.
class OptionMenuItem : public ui::Button
{
    Q_OBJECT
    QML_ELEMENT
    /// Markup.
    Q_PROPERTY(QString label MEMBER _label NOTIFY Changed)

public:
    OptionMenuItem();
    void Init(const QString& label);

signals:
    void OnClick(const QString& label);

private:
    QString _label;
};

/// A small menu of labels that goes away at a choice or at a press outside it.
class OptionMenu : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER _content)
    Q_PROPERTY(movra::ui::OutsideClickDisable* outsideClick MEMBER _outsideClick)

public:
    /// A press on a related item does not count as outside.
    void Init(const QStringList& labels, const QList<QQuickItem*>& relatedItems);
    void Close();

signals:
    void OnClick(const QString& label);
    /// However it ended.
    void OnClose();

private:
    void OnDestroy() override { emit OnClose(); }

    QQuickItem* _content = nullptr;
    ui::OutsideClickDisable* _outsideClick = nullptr;
};

/// Opens option menus above all windows.
class OptionMenuFactory : public QObject
{
public:
    OptionMenuFactory(Stage& stage, Context& services) : _stage(stage), _services(services) {}

    /// The menu's top corner is at `position`, in window pixels, as far as the canvas has room for it there.
    OptionMenu* Create(const QStringList& labels, const QPointF& position, const QList<QQuickItem*>& relatedItems);

private:
    Stage& _stage;
    Context& _services;
};

} // namespace movra::slides
