/*
 * Joins the connection, settings and network panels into one screen with two ways out. Begin opens
 * it, and Complete or Abort closes it, whether called by a button or from outside. The panels are
 * set from QML, and the accessors need them to be there.
 */
#pragma once

#include "classroom/lobby/ConnectionView.h"
#include "classroom/lobby/NetworkInfoView.h"
#include "classroom/lobby/SettingsView.h"

namespace movra::classroom {

/// The first screen of a classroom quiz, where the devices join.
class LobbyView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LobbyViewBase)
    Q_PROPERTY(movra::classroom::ConnectionView* connectionView MEMBER _connectionView)
    Q_PROPERTY(movra::classroom::SettingsView* settingsView MEMBER _settingsView)
    Q_PROPERTY(movra::classroom::NetworkInfoView* networkInfoView MEMBER _networkInfoView)
    Q_PROPERTY(movra::ui::Button* beginTest MEMBER _beginTest)
    Q_PROPERTY(movra::ui::Button* abort MEMBER _abort)

public:
    // The connectors are only passed on, and the connection view keeps a pointer to the second.
    void Begin(IConnector& connector, IStudentConnector& studentConnector);
    void Complete();
    void Abort();

    // Read from the settings on each call, so Complete reports the value as it stands at that
    // moment.
    int GetTimerSeconds() const { return _settingsView->Seconds(); }
    SettingsView& Settings() const { return *_settingsView; }
    NetworkInfoView& NetworkInfo() const { return *_networkInfoView; }

signals:
    void OnBegin();
    /// With the answer time.
    void OnComplete(int seconds);
    void OnAbort();

protected:
    void Awake() override;

private:
    ConnectionView* _connectionView = nullptr;
    SettingsView* _settingsView = nullptr;
    NetworkInfoView* _networkInfoView = nullptr;
    ui::Button* _beginTest = nullptr;
    ui::Button* _abort = nullptr;
};

} // namespace movra::classroom
