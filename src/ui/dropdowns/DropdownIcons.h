#pragma once

#include "ui/controls/Button.h"
#include "ui/util/ComponentOn.h"

namespace movra::ui {

/// One choice of a `DropdownIcons` menu, declared in its button.
class DropdownIconsItem : public ComponentOn<Button>
{
    Q_OBJECT
    QML_ELEMENT
    /// The name of the picture in the icon font.
    Q_PROPERTY(QString icon MEMBER _icon)
    /// What the choice is reported as.
    Q_PROPERTY(QString iconName MEMBER _iconName)

signals:
    void OnClick(const QString& name, const QString& picture);

protected:
    void Awake() override;

private:
    QString _icon;
    QString _iconName;
};

/// Makes its button open and close `content`, a small menu of icons, and show the chosen one in `activeIcon`.
class DropdownIcons : public ComponentOn<Button>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER _content)
    /// An `Icon`, or a control that shows one.
    Q_PROPERTY(QQuickItem* activeIcon MEMBER _activeIcon)

signals:
    void OnValueChange(const QString& name);

protected:
    void Start() override;

private:
    void ItemClicked(const QString& name, const QString& picture);

    QPointer<QQuickItem> _content;
    QPointer<QQuickItem> _activeIcon;
};

} // namespace movra::ui
