#include "classroom/simulation/ConnectionApiProxy.h"

#include "classroom/admission/Connector.h"
#include "classroom/admission/TextIds.h"
#include "classroom/messaging/StudentConnector.h"
#include "classroom/simulation/ConnectorProxy.h"
#include "classroom/simulation/StudentConnectorProxy.h"
#include "core/texts/TextFieldData.h"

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
    // The real classroom still follows the quiz, and its devices would be asked questions that count for nothing:
    // none is admitted, and each is told why.
    _connector->RefuseAll(on ? core::TextFieldData::GetText(TextId::SimulatedClass) : QString());
    if (on)
        _quizOnline->SetConnectors(*_connectorProxy, *_studentConnectorProxy);
    else
        _quizOnline->SetConnectors(*_connector, *_studentConnector);
    _quizOnline->UpdateData(_quizDataProxy);
}

} // namespace movra::classroom
