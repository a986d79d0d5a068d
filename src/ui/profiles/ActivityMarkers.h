#pragma once

#include "ui/controls/Selectable.h"
#include "ui/util/ComponentOn.h"

namespace movra::ui {

/// Hides a "new" marker, `graphic`, once the active user has seen the activity `name`.
class ActivityNew : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER _name)
    Q_PROPERTY(QQuickItem* graphic MEMBER _graphic)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    QString _name;
    QPointer<QQuickItem> _graphic;
};

/// Reports the activity `name` for the active user when its control is selected.
class ActivityOnSelect : public ComponentOn<Selectable>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER _name)

protected:
    void Start() override;

private:
    QString _name;
};

} // namespace movra::ui
