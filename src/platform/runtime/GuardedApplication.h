#pragma once

#include <QGuiApplication>

namespace movra {

/// The Qt application of every program: a failure that escapes an event handler is logged, and the program goes on.
class GuardedApplication : public QGuiApplication
{
public:
    GuardedApplication(int& argc, char** argv);
    ~GuardedApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace movra
