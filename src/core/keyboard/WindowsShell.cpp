#include "core/keyboard/WindowsShell.h"

#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPointer>
#include <QProcess>

namespace movra::core {

namespace {

class Process : public IProcess
{
public:
    explicit Process(QProcess* process) : _process(process) {}

    bool HasExited() const override { return !_process || _process->state() == QProcess::NotRunning; }

    void Kill() override
    {
        if (_process)
            _process->kill();
    }

private:
    QPointer<QProcess> _process;
};

/// Looked up by name, so that this file builds on every system. Null where there is no such library.
template <class Signature> Signature* User32(const char* name)
{
    return reinterpret_cast<Signature*>(QLibrary::resolve("user32", name));
}

} // namespace

std::unique_ptr<IProcess> WindowsShell::ExternalCall(const QString& filename, const QString& arguments, bool hideWindow)
{
    auto process = std::make_unique<QProcess>(QCoreApplication::instance());
    process->setProcessChannelMode(hideWindow ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
    process->start(filename, QProcess::splitCommand(arguments));
    if (!process->waitForStarted())
        throw Error("Can't start " + filename + ": " + process->errorString());
    QObject::connect(process.get(), &QProcess::finished, process.get(), &QObject::deleteLater);
    return std::make_unique<Process>(process.release());
}

quintptr WindowsShell::FindTopWindow(const QString& className)
{
    const auto findWindow = User32<quintptr(const ushort*, const ushort*)>("FindWindowW");
    return findWindow ? findWindow(className.utf16(), nullptr) : 0;
}

void WindowsShell::PostWindowMessage(quintptr window, unsigned message, int wParam, int lParam)
{
    if (const auto postMessage = User32<int(quintptr, unsigned, quintptr, qintptr)>("PostMessageW"))
        postMessage(window, message, quintptr(wParam), lParam);
}

} // namespace movra::core
