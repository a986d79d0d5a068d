#pragma once

#include "platform/stage/Component.h"

#include <QPointer>
#include <QQuickItem>

namespace movra::ui {

/// Cycles `items` in random order through two holders, of which the first starts in front.
class ItemTransition : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* itemHolder1 MEMBER _front)
    Q_PROPERTY(QQuickItem* itemHolder2 MEMBER _back)
    Q_PROPERTY(double showItemSeconds MEMBER _showItemSeconds)
    /// The change of opacity per second during a fade.
    Q_PROPERTY(double transitionSpeed MEMBER _transitionSpeed)
    Q_PROPERTY(QStringList items MEMBER _items WRITE SetItems)

protected:
    /// `contentProperty` is the holders' property that takes an item.
    explicit ItemTransition(const char* contentProperty) : _contentProperty(contentProperty) {}

    virtual double StaySeconds() const { return _showItemSeconds; }
    /// One frame of the fade; true once it is complete.
    virtual bool Animate(double opacityStep) = 0;
    virtual double BackOpacity() const = 0;

    void Awake() override;
    void Tick() override;

    QString FrontContent() const { return _front->property(_contentProperty).toString(); }

    QPointer<QQuickItem> _front;
    QPointer<QQuickItem> _back;

private:
    void SetItems(const QStringList& items);
    void FillHolders();
    void SwapActiveElements();
    QString GetNextItemToShow();

    const char* _contentProperty;
    double _showItemSeconds = 1;
    double _transitionSpeed = 1;
    double _itemShowedAt = 0;
    QStringList _items;
    QStringList _itemsToShow;
};

/// Fades the front holder out over the next item.
class ItemTransitionDefault : public ItemTransition
{
protected:
    using ItemTransition::ItemTransition;

    bool Animate(double opacityStep) override;
    double BackOpacity() const override { return 1; }
};

/// Fades the front holder out completely before the next item fades in.
class ItemTransitionDouble : public ItemTransition
{
protected:
    using ItemTransition::ItemTransition;

    bool Animate(double opacityStep) override;
    double BackOpacity() const override { return 0; }
};

/// Cycles pictures through the `source` of its holders.
class ImageTransition : public ItemTransitionDefault
{
    Q_OBJECT
    QML_ELEMENT

public:
    ImageTransition() : ItemTransitionDefault("source") {}
};

/// Cycles texts through two labels; a text stays a tenth of `showItemSeconds` for each of its characters.
class TextTransition : public ItemTransitionDouble
{
    Q_OBJECT
    QML_ELEMENT

public:
    TextTransition() : ItemTransitionDouble("text") {}

protected:
    double StaySeconds() const override { return ItemTransition::StaySeconds() * 0.1 * double(FrontContent().size()); }
};

} // namespace movra::ui
