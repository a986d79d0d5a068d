/*
 * Supplies the parts of a speech request that do not depend on the service, from the address to
 * the marked-up text, and logs how the answer turned out. The functions share no state and can be
 * called in any order; a missing setting is thrown as an error.
 */
#include "speech/clients/SpeechProtocol.h"

#include "core/log/Log.h"
#include "platform/json/Json.h"
#include "platform/system/Installation.h"

#include <QLocale>

namespace movra::speech {

QUrl SpeechEndpoint(const QString& setting)
{
    const QString address = Installation::Current().Text(setting);
    if (address.isEmpty())
        throw Error("The installation has no setting " + setting);
    return QUrl(address);
}

HttpRequest SpeechPost(const QUrl& url, const QByteArray& contentType, const QByteArray& body)
{
    return {.method = "POST",
            .url = url,
            .headers = {{"Content-Type", contentType}},
            .body = body,
            .followsRedirects = false};
}

bool FitsInHeader(const QByteArray& value)
{
    // The bytes are compared as unsigned: as signed chars, the UTF-8 bytes from 0x80 up would be
    // negative and count as control characters. An empty value passes.
    return std::ranges::none_of(value, [](unsigned char byte) { return byte < ' '; });
}

QString MarkUpPauses(const QString& text, const QString& clausePause)
{
    QString marked;
    for (const QChar character : text) {
        // The pause replaces the mark itself. `clausePause` goes in unescaped, so it must already
        // be valid markup.
        if (QStringView(u";:,").contains(character))
            marked += clausePause;
        else if (QStringView(u".?!").contains(character))
            marked += R"(<break strength="weak"/>)";
        else if (QStringView(u"&<>").contains(character))
            marked += QString(character).toHtmlEscaped();
        else
            marked += character;
    }
    return marked;
}

QString SpeedText(float speed)
{
    // Widening 0.9F directly to double would print 0.8999999761581421.
    return QString::number(JsonFloat(speed).get<double>(), 'f', QLocale::FloatingPointShortest);
}

void LogAnswer(const QString& prefix, const HttpResponse& response)
{
    core::Log::Print(prefix + "Response success: " + core::BoolText(response.IsSuccess()));
    core::Log::Print(prefix + "HTTP status code: " + HttpStatusName(response.status));
}

} // namespace movra::speech
