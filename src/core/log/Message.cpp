#include "core/log/Message.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <chrono>
#include <cmath>

namespace movra::core {

namespace {

constexpr QLatin1String TEXT_LIMIT_FILLER("... (cut)");
constexpr QLatin1String DATE_COLOR("#B3B3B3FF");
constexpr QLatin1String APP_TIME_COLOR("#B3B3B3FF");
constexpr QLatin1String TAG_COLOR("#9AC2E0FF");
constexpr QLatin1String SENDER_COLOR("#4EC9B0FF");
constexpr std::array TYPE_COLORS{QLatin1String("#E6E6E6FF"), QLatin1String("#E6F364FF"), QLatin1String("#F12C28FF"),
                                 QLatin1String("#FFFFFFFF")};

const auto applicationStart = std::chrono::steady_clock::now();

QString Shortened(const QString& text, int limit)
{
    return text.size() <= limit ? text : text.left(limit - TEXT_LIMIT_FILLER.size()) + TEXT_LIMIT_FILLER;
}

QString DateText(qint64 milliseconds)
{
    // Local time is slow to work out, and a burst of messages shares one second.
    thread_local qint64 lastSecond = -1;
    thread_local QString lastText;
    if (std::exchange(lastSecond, milliseconds / 1000) != milliseconds / 1000)
        lastText = QDateTime::fromMSecsSinceEpoch(milliseconds).toString("dd/MM/yyyy H:mm:ss");
    return lastText;
}

QString AppTimeText(float time)
{
    const auto twoDigits = [](int value) { return QString::number(value).rightJustified(2, '0'); };
    const int seconds = int(time);
    QString text = twoDigits(seconds % 60) + ':' + twoDigits(int(std::fmod(time, 1.0f) * 100));
    if (seconds >= 60)
        text.prepend(QString::number(seconds / 60 % 60) + ':');
    if (seconds >= 3600)
        text.prepend(QString::number(seconds / 3600) + ':');
    return text;
}

/// The scopes and the name of the function in a signature, without return type and parameters.
QStringList QualifiedName(const QString& signature)
{
    QStringList names{QString()};
    int depth = 0;
    for (const QChar c : signature) {
        depth += (c == '<') - (c == '>');
        if (depth == 0 && c == '(')
            break;
        if (depth == 0 && (c == ' ' || c == '*' || c == '&'))
            names = {QString()};
        else if (depth == 0 && c == ':')
            names.append(QString());
        else
            names.last() += c;
    }
    names.removeAll(QString());
    return names;
}

/// "View<T>" becomes "View<movra::Data>" when the signature ends in "[with T = movra::Data]".
QString WithTypeArguments(const QString& name, const QString& signature)
{
    const qsizetype open = name.indexOf('<');
    if (open < 0)
        return name;
    QStringList arguments = name.mid(open + 1).chopped(1).split(", ");
    for (QString& argument : arguments) {
        const QRegularExpression value("[ ;]" + QRegularExpression::escape(argument) + R"( = ([^;\]]+))");
        if (const auto match = value.match(signature); match.hasMatch())
            argument = match.captured(1);
    }
    return name.left(open + 1) + arguments.join(", ") + '>';
}

} // namespace

QString NameOf(MessageTag tag)
{
    static const QStringList names{"General", "Connection", "Loading", "Synchronization",
                                   "Physics", "Animation",  "Test",    "Optimization"};
    return names.value(int(tag));
}

QString NameOf(MessageType type)
{
    static const QStringList names{"Info", "Warning", "Error", "Command"};
    return names.value(int(type));
}

MessageSender MessageSender::FromSignature(QString signature, const QString& file)
{
    signature.remove("(anonymous namespace)::").remove("{anonymous}::");
    QStringList names = QualifiedName(signature);
    if (names.isEmpty())
        return {"Log", {}};
    const QString function = names.takeLast();
    for (const QString& scope : names) {
        if (scope.front().isUpper())
            return {WithTypeArguments(scope, signature), function};
    }
    return {QFileInfo(file).baseName(), function};
}

Message::Message(const QString& text, MessageType type, MessageTag tag, const MessageSender& sender,
                 const QString& stackTrace)
    : SMessage(Shortened(text, MESSAGE_LIMIT)),
      Type(type),
      Tag(tag),
      Sender(sender.Class),
      Function(Shortened(sender.Function, FUNCTION_LIMIT)),
      StackTrace(Shortened(stackTrace, STACK_TRACE_LIMIT)),
      Date(QDateTime::currentMSecsSinceEpoch()),
      AppTime(std::chrono::duration<float>(std::chrono::steady_clock::now() - applicationStart).count())
{}

QString Message::ToString(const MessageParts& parts) const
{
    QString line;
    const auto add = [&](const QString& part, QLatin1String color) {
        if (parts.addColor)
            line.append(u"<color=").append(color).append(u">[").append(part).append(u"]</color>");
        else
            line.append('[').append(part).append(']');
    };
    if (parts.showDate)
        add(DateText(Date), DATE_COLOR);
    if (parts.showAppTime)
        add(AppTimeText(AppTime), APP_TIME_COLOR);
    if (parts.showTag)
        add(NameOf(Tag), TAG_COLOR);
    if (parts.showMessageType)
        add(NameOf(Type), TYPE_COLORS[int(Type)]);
    if (parts.showSender)
        add(Sender.isEmpty() ? QString("???") : Function.isEmpty() ? Sender : Sender + '.' + Function, SENDER_COLOR);
    return line.isEmpty() ? SMessage : line.append(u": ").append(SMessage);
}

QString Message::ToString(MessageFormat format) const
{
    if (format == MessageFormat::Simple)
        return SMessage;
    return ToString(MessageParts{true, true, true, true, true, format == MessageFormat::Full});
}

} // namespace movra::core
