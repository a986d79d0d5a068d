#pragma once

#include <QColor>
#include <QQuickItem>

namespace movra::ui {

/// The soft shadow of a rounded rectangle of this item's size: a few rings of coloured vertices, with no texture or
/// blur pass.
class Shadow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius MEMBER _radius NOTIFY Changed)
    Q_PROPERTY(double blur MEMBER _blur NOTIFY Changed)
    Q_PROPERTY(double offset MEMBER _offset NOTIFY Changed)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY Changed)

public:
    explicit Shadow(QQuickItem* parent = nullptr);

signals:
    void Changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    double _radius = 16;
    double _blur = 16;
    double _offset = 4;
    QColor _color = Qt::black;
};

} // namespace movra::ui
