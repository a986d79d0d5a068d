#pragma once

#include <QString>

#include <exception>
#include <stdexcept>
#include <utility>

namespace movra {

/// The base of every failure that the application raises itself.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString Message() const { return QString::fromUtf8(what()); }
};

/// Ends an operation whose token was cancelled. It is no failure: where nobody catches it, nothing is logged.
class OperationCancelled : public Error
{
public:
    OperationCancelled() : Error("The operation was cancelled.") {}
};

/// Ends an operation that ran past its time limit.
class TimeoutError : public Error
{
public:
    TimeoutError() : Error("The operation has timed out.") {}
};

/// The text of a failure of any type.
QString Describe(const std::exception_ptr& failure);

/// Logs a failure that nobody is left to handle.
void LogUnhandled(const std::exception_ptr& failure);

/// Runs `action` at a border that no exception may cross (a slot, a call from QML); false when it failed.
template <class Action> bool Guarded(Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        LogUnhandled(std::current_exception());
        return false;
    }
}

} // namespace movra
