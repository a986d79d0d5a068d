#pragma once

#include "classroom/flow/QuizOnline.h"
#include "platform/stage/Component.h"

namespace movra::classroom {

class ConnectorProxy;
class StudentConnectorProxy;

/// Gives the quiz the simulated classroom in place of the real one, or the real one back.
class ConnectionApiProxy : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::classroom::QuizOnline* quizOnline MEMBER _quizOnline)

public:
    void Inject(Connector& connector, StudentConnector& studentConnector, ConnectorProxy& connectorProxy,
                StudentConnectorProxy& studentConnectorProxy);

    /// To be called before the lobby opens.
    void Activate(bool on);

protected:
    void Start() override { _quizDataProxy = _quizOnline->GetData(); }

private:
    QuizOnline* _quizOnline = nullptr;
    Connector* _connector = nullptr;
    IStudentConnector* _studentConnector = nullptr;
    IConnector* _connectorProxy = nullptr;
    IStudentConnector* _studentConnectorProxy = nullptr;
    QuizDataPtr _quizDataProxy;
};

} // namespace movra::classroom
