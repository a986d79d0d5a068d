#include "platform/runtime/GuardedApplication.h"

#include "platform/runtime/Async.h"
#include "platform/runtime/FrameLoop.h"

namespace movra {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QGuiApplication(argc, argv)
{
    // Made here so that it belongs to the main thread.
    FrameLoop::Instance();
}

GuardedApplication::~GuardedApplication()
{
    FrameLoop::Instance().Stop();
    WaitForWorkers();
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    bool isHandled = false;
    Guarded([&] { isHandled = QGuiApplication::notify(receiver, event); });
    return isHandled;
}

} // namespace movra
