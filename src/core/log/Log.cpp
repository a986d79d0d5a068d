#include "core/log/Log.h"

#include "core/console/Console.h"
#include "core/log/FileSerializer.h"
#include "platform/system/IDevice.h"
#include "platform/system/IDisplay.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QScopedValueRollback>
#include <QThread>

#include <map>
#include <optional>

namespace movra::core {

namespace {

// Touched on the main loop only; the files exist from Init to Shutdown.
QPointer<Console> console;
std::optional<FileSerializer> files;

std::atomic<QtMessageHandler> previousHandler = nullptr;

/// Set while the logger's own work passes through Qt's log, which would otherwise hand it straight back.
thread_local bool ignoreQtLog = false;

struct CallSite
{
    MessageSender sender;
    QString stackTrace;
};

CallSite Describe(const char* function, const char* file, int line)
{
    CallSite site{MessageSender::FromSignature(function, file), {}};
    if (function || file)
        site.stackTrace = QString("  at %1 (%2:%3)").arg(function, QFileInfo(file).fileName(), QString::number(line));
    return site;
}

const CallSite& Describe(const Log::Origin& origin)
{
    thread_local std::map<std::pair<const char*, int>, CallSite> known;
    const auto [site, isNew] = known.try_emplace({origin.function_name(), int(origin.line())});
    if (isNew)
        site->second = Describe(origin.function_name(), origin.file_name(), int(origin.line()));
    return site->second;
}

void Deliver(const Message& message, bool echo)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread()) {
        QMetaObject::invokeMethod(
            application, [message, echo] { Deliver(message, echo); }, Qt::QueuedConnection);
        return;
    }
    const QScopedValueRollback ignoring(ignoreQtLog, true);
    if (console)
        console->Print(message);
    if (files)
        files->Print(message);
    if (echo)
        qt_message_output(QtInfoMsg, {}, console ? message.ToString(console->Options().Parts()) : message.SMessage);
}

void Write(const QString& text, MessageType type, MessageTag tag, const Log::Origin& origin)
{
    const CallSite& site = Describe(origin);
    Deliver(Message(text, type, tag, site.sender, site.stackTrace), true);
}

MessageType TypeOf(QtMsgType kind)
{
    if (kind == QtCriticalMsg || kind == QtFatalMsg)
        return MessageType::Error;
    return kind == QtWarningMsg ? MessageType::Warning : MessageType::Info;
}

void CaptureQtLog(QtMsgType kind, const QMessageLogContext& context, const QString& text)
{
    if (const QtMessageHandler handler = previousHandler)
        handler(kind, context, text);
    if (ignoreQtLog)
        return;
    const CallSite site = Describe(context.function, context.file, context.line);
    Deliver(Message(text, TypeOf(kind), MessageTag::General, site.sender, site.stackTrace), false);
}

} // namespace

void Log::Init(Console* loggerConsole)
{
    console = loggerConsole;
    if (files)
        return;
    files.emplace();
    previousHandler = qInstallMessageHandler(CaptureQtLog);
}

void Log::Shutdown()
{
    if (files)
        qInstallMessageHandler(previousHandler);
    files.reset();
    console.clear();
}

void Log::Print(const QString& message, MessageTag tag, Origin origin)
{
    Write(message, MessageType::Info, tag, origin);
}

void Log::PrintWarning(const QString& message, MessageTag tag, Origin origin)
{
    Write(message, MessageType::Warning, tag, origin);
}

void Log::PrintError(const QString& message, MessageTag tag, Origin origin)
{
    Write(message, MessageType::Error, tag, origin);
}

void Log::PrintCommand(const QString& message, MessageTag tag, Origin origin)
{
    Write(message, MessageType::Command, tag, origin);
}

void Log::LogAppInfo(const IDevice& device, const IDisplay& display)
{
    const GraphicsInfo graphics = display.Graphics();
    Print("App version: " + QCoreApplication::applicationVersion());
    Print("Device model: " + device.Model());
    Print("Device name: " + device.Name());
    Print("Device type: " + device.TypeName());
    Print("Device ID: " + device.UniqueId());
    Print("Operating system: " + device.OperatingSystem());
    Print("Graphics device name: " + graphics.deviceName);
    Print("Supports compute shaders - " + BoolText(graphics.supportsComputeShaders));
    Print("Supports render textures - " + BoolText(graphics.supportsRandomWriteTargets));
    Print("Supports copy texture - " + graphics.copyTextureSupport);
}

QString BoolText(bool value)
{
    return value ? "True" : "False";
}

} // namespace movra::core
