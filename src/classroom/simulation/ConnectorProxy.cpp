/*
 * Stands in for the admission of devices without touching a network: it logs requests, hands out
 * one constant code, and announces a made-up student through OnValidatedConnection.
 */
#include "classroom/simulation/ConnectorProxy.h"

#include "core/log/Log.h"

namespace movra::classroom {

using core::Log;

namespace {

/// Four digits, so that nobody takes it for a real code.
constexpr char CODE[] = "1234";

} // namespace

void ConnectorProxy::EnableNewConnections()
{
    Log::Print("Fake: EnableNewConnections");
}

void ConnectorProxy::DisableNewConnections()
{
    Log::Print("Fake: DisableNewConnections");
}

QString ConnectorProxy::GetStudentCode(bool)
{
    return CODE;
}

QString ConnectorProxy::GetTeacherCode(bool)
{
    return CODE;
}

void ConnectorProxy::Disconnect(const DevicePtr&)
{
    Log::Print("Fake: Disconnect");
}

void ConnectorProxy::ConnectNewStudent()
{
    emit OnValidatedConnection(MakeSimulatedDevice("Student"));
}

DevicePtr MakeSimulatedDevice(const QString& username, const QString& deviceName)
{
    // The first two values are the same for each device, so only the two names can tell one from
    // another.
    return std::make_shared<ConnectionDevice>(1, "2", username, deviceName);
}

} // namespace movra::classroom
