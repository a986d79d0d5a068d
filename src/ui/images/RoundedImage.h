/*
 * Holds the four radii, the fill and the border that paint reads, and reports a change to any of
 * them through the one signal Changed. QML can set only a common radius; separate corners are set
 * from C++ with SetRadii.
 */
#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace movra::ui {

/// A filled, outlined rectangle whose four corners are rounded independently.
class RoundedImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius READ Radius WRITE SetRadius NOTIFY Changed)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY Changed)
    Q_PROPERTY(QColor borderColor MEMBER _borderColor NOTIFY Changed)
    Q_PROPERTY(double borderWidth MEMBER _borderWidth NOTIFY Changed)

public:
    // Brace initialisation follows this order, top pair before bottom pair, which is not the order
    // in which paint walks the corners.
    struct Corners
    {
        double TopLeft = 0;
        double TopRight = 0;
        double BottomLeft = 0;
        double BottomRight = 0;

        bool operator==(const Corners&) const = default;
    };

    explicit RoundedImage(QQuickItem* parent = nullptr);

    const Corners& Radii() const { return _radii; }
    void SetRadii(const Corners& radii);
    // Stands for all corners only after SetRadius; with mixed radii it reports the top left one.
    double Radius() const { return _radii.TopLeft; }
    void SetRadius(double radius) { SetRadii({radius, radius, radius, radius}); }

    void paint(QPainter* painter) override;

signals:
    void Changed();

private:
    Corners _radii;
    QColor _color = Qt::white;
    QColor _borderColor = Qt::transparent;
    double _borderWidth = 0;
};

} // namespace movra::ui
