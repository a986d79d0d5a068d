#pragma once

#include "ui/controls/Dropdown.h"
#include "ui/lists/RecordListModel.h"

namespace movra::classroom {

/// Connects devices one role at a time: pick a role, see its code while waiting, and see who has connected.
/// Its owner supplies the codes and the devices.
class RemoteConnectionView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RemoteConnectionViewBase)
    Q_PROPERTY(movra::ui::Dropdown* rolesDropdown MEMBER _rolesDropdown)
    Q_PROPERTY(bool waiting MEMBER _waiting NOTIFY Changed)
    Q_PROPERTY(QString code MEMBER _code NOTIFY Changed)
    Q_PROPERTY(movra::ui::RecordListModel* connections MEMBER _connections CONSTANT)

public:
    void SetRoles(const QStringList& roles) { _rolesDropdown->SetOptions(roles); }
    void SetConnectionCode(const QString& code);
    void CloseWaitConnectionPanel();
    /// Throws for an empty name. A device is listed once.
    void AddConnectionName(const QString& name, const QString& deviceId);
    void RemoveConnectionName(const QString& deviceId);

    Q_INVOKABLE void OnAddConnectionBtnClick();
    Q_INVOKABLE void OnBackBtnClick();

signals:
    void OnWaitForConnectionStartEvent(const QString& role);
    void OnWaitForConnectionEndEvent();

private:
    ui::Dropdown* _rolesDropdown = nullptr;
    bool _waiting = false;
    QString _code;
    ui::RecordListModel* _connections = new ui::RecordListModel(this);
};

} // namespace movra::classroom
