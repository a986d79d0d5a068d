#pragma once

#include <QElapsedTimer>
#include <QString>

namespace movra::content {

/// Times a request for the log.
class Stopwatch
{
public:
    Stopwatch() { _timer.start(); }

    /// "<what> time = <seconds> for <subject>".
    QString Line(const QString& what, const QString& subject) const
    {
        return what + " time = " + QString::number(static_cast<double>(_timer.elapsed()) / 1000) + " for " + subject;
    }

private:
    QElapsedTimer _timer;
};

} // namespace movra::content
