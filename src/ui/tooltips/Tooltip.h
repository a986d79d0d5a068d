#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Widget.h"

namespace movra::ui {

/// A hint that follows the pointer and keeps inside the canvas. `TooltipFactory` makes it.
class Tooltip : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ Label NOTIFY LabelChanged)
    Q_PROPERTY(bool shown READ IsShown NOTIFY ShownChanged)

public:
    explicit Tooltip(QQuickItem* parent = nullptr);

    const QString& Label() const { return _label; }
    /// False while it would cover the input field that has the keyboard. It lives on, to follow the pointer.
    bool IsShown() const { return _shown; }
    void ChangeLabel(const QString& text);
    /// Fades out and ends; a second call does nothing.
    void Destroy();

    /// Where a tooltip of `size` lies for a pointer on `canvas`, all in window pixels.
    static QRectF Place(const QSizeF& size, const QPointF& pointer, const QRectF& canvas);

signals:
    void LabelChanged();
    void ShownChanged();

protected:
    void Start() override;
    void Tick() override { AdaptPosition(); }

private:
    void AdaptPosition();
    Task<> FadeIn();

    QString _label;
    bool _doomed = false;
    bool _shown = true;
};

} // namespace movra::ui
