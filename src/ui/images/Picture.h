#pragma once

#include <QImage>
#include <QQuickItem>

namespace movra::ui {

/// Shows a `QImage` that C++ supplies, fitted, cropped or stretched, with optional rounded corners.
class Picture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY ImageChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY ImageChanged)
    Q_PROPERTY(FillMode fillMode MEMBER _fillMode NOTIFY StyleChanged)
    Q_PROPERTY(double radius MEMBER _radius NOTIFY StyleChanged)

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    explicit Picture(QQuickItem* parent = nullptr, FillMode fillMode = Fit);

    const QImage& Image() const { return _image; }
    void SetImage(const QImage& image);
    bool IsEmpty() const { return _image.isNull(); }

    /// The part of the image that is shown, in its pixels.
    QRectF SourceRect() const;
    /// Where that part is drawn, in this item.
    QRectF TargetRect() const;

signals:
    void ImageChanged();
    void StyleChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void Invalidate();
    QImage RoundedCopy() const;

    QImage _image;
    FillMode _fillMode;
    double _radius = 0;
    bool _textureIsStale = true;
};

/// A picture that always covers its frame, keeping its proportions; the overflow is cut off.
class CroppedRawImage : public Picture
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CroppedRawImage(QQuickItem* parent = nullptr) : Picture(parent, Crop) {}
};

} // namespace movra::ui
