/*
 * Turns a captured exception into text or a log line by rethrowing it, the standard way to learn
 * its type; a cancellation is caught first and leaves no log entry.
 */
#include "platform/runtime/Error.h"

#include <QDebug>

namespace movra {

QString Describe(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return "Unknown error";
    }
}

void LogUnhandled(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCancelled&) {
    } catch (...) {
        qCritical().noquote() << "Unhandled error:" << Describe(failure);
    }
}

} // namespace movra
