#include "classroom/simulation/ConnectionApiProxy.h"

#include "classroom/admission/Connector.h"
#include "classroom/messaging/StudentConnector.h"
#include "classroom/simulation/ConnectorProxy.h"
#include "classroom/simulation/StudentConnectorProxy.h"

namespace movra::classroom {

void ConnectionApiProxy::Inject(Connector& connector, StudentConnector& studentConnector,
                                ConnectorProxy& connectorProxy, StudentConnectorProxy& studentConnectorProxy)
{
    _connector = &connector;
    _studentConnector = &studentConnector;
    _connectorProxy = &connectorProxy;
    _studentConnectorProxy = &studentConnectorProxy;
}

void ConnectionApiProxy::Activate(bool on)
{
    if (on)
        _quizOnline->SetConnectors(*_connectorProxy, *_studentConnectorProxy);
    else
        _quizOnline->SetConnectors(*_connector, *_studentConnector);
    _quizOnline->UpdateData(_quizDataProxy);
}

} // namespace movra::classroom
