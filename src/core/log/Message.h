#pragma once

#include <QDateTime>
#include <QString>

namespace movra::core {

/// The subject area of a message. The values are stored in "logger.json".
enum class MessageTag { General, Connection, Loading, Synchronization, Physics, Animation, Test, Optimization };
inline constexpr int MESSAGE_TAG_COUNT = 8;

enum class MessageType { Info, Warning, Error, Command };
inline constexpr int MESSAGE_TYPE_COUNT = 4;

enum class MessageFormat { Simple, Full, File };

QString NameOf(MessageTag tag);
QString NameOf(MessageType type);

/// Which parts stand in front of a message's text.
struct MessageParts
{
    bool showDate = false;
    bool showAppTime = false;
    bool showTag = false;
    bool showMessageType = false;
    bool showSender = false;
    bool addColor = false;
};

/// The class and method that sent a message.
struct MessageSender
{
    QString Class;
    QString Function;

    /// From a signature as the compiler prints it. A lambda counts as its enclosing method, a nested class as the
    /// outermost one, and a free function is filed under its source file. Without a signature the sender is Log.
    static MessageSender FromSignature(QString signature, const QString& file);
};

/// One log record.
struct Message
{
    static constexpr int MESSAGE_LIMIT = 1000;
    static constexpr int FUNCTION_LIMIT = 60;
    static constexpr int STACK_TRACE_LIMIT = 4000;

    Message(const QString& text, MessageType type, MessageTag tag, const MessageSender& sender,
            const QString& stackTrace);

    QString ToString(const MessageParts& parts) const;
    QString ToString(MessageFormat format) const;

    QString SMessage;
    MessageType Type;
    MessageTag Tag;
    QString Sender;
    QString Function;
    QString StackTrace;
    /// Milliseconds since the epoch.
    qint64 Date;
    /// Real seconds since the application started.
    float AppTime;
};

} // namespace movra::core
