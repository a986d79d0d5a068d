#pragma once

#include "core/log/Log.h"

#include <exception>

namespace movra::exercises {

/// Logs the start of a step, and its end unless it fails.
class LoggedStep
{
public:
    explicit LoggedStep(QString name) : _name(std::move(name)) { core::Log::Print(_name + " started."); }

    ~LoggedStep()
    {
        if (std::uncaught_exceptions() == 0)
            core::Log::Print(_name + " ended.");
    }

private:
    QString _name;
};

} // namespace movra::exercises
