/*
 * Shows the lobby, hands both connectors to the connection view, and ends with either the chosen
 * time or an abort. It hides before it emits, so listeners find the lobby already closed.
 */
#include "classroom/lobby/LobbyView.h"

namespace movra::classroom {

void LobbyView::Awake()
{
    connect(_beginTest, &ui::Button::Clicked, this, &LobbyView::Complete);
    connect(_abort, &ui::Button::Clicked, this, &LobbyView::Abort);
}

void LobbyView::Begin(IConnector& connector, IStudentConnector& studentConnector)
{
    setVisible(true);
    _connectionView->Init(connector, studentConnector);
    emit OnBegin();
}

void LobbyView::Complete()
{
    setVisible(false);
    emit OnComplete(GetTimerSeconds());
}

void LobbyView::Abort()
{
    setVisible(false);
    emit OnAbort();
}

} // namespace movra::classroom
