import QtQuick
import Movra.Classroom

/// The host's screens, of which at most one shows, with the console's simulated classroom.
QuizOnlineBase {
    id: quiz

    anchors.fill: parent
    lobbyView: lobby
    countDownView: countDown
    testView: test
    resultsView: results

    LobbyView { id: lobby; visible: false }
    CountDownView { id: countDown; visible: false }
    TestView { id: test; visible: false }
    ResultsView { id: results; visible: false; resultsEmailSender: mailer }

    // Out here, so that the teacher can ask for the mail after the results have closed.
    ResultsEmailSender { id: mailer }

    ConnectionApiProxy { id: simulation; quizOnline: quiz }
    ConnectorCommands { connectionApiProxy: simulation }
}
