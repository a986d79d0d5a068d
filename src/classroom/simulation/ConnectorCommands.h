#pragma once

#include "classroom/simulation/ConnectionApiProxy.h"

namespace movra::classroom {

/// The console commands that drive the simulated classroom. They end with this component's scene.
class ConnectorCommands : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::classroom::ConnectionApiProxy* connectionApiProxy MEMBER _connectionApiProxy)

public:
    void Inject(StudentConnectorProxy& students) { _students = &students; }

protected:
    void Start() override;

private:
    ConnectionApiProxy* _connectionApiProxy = nullptr;
    StudentConnectorProxy* _students = nullptr;
};

} // namespace movra::classroom
