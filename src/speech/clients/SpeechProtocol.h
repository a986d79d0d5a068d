#pragma once

#include "platform/net/HttpRequest.h"

// What the three clients have in common.

namespace movra::speech {

inline constexpr const char* PLAIN_TEXT = "text/plain; charset=utf-8";

/// The address that an installation setting holds. Throws when there is none.
QUrl SpeechEndpoint(const QString& setting);

/// A POST that carries a secret and therefore follows no redirect.
HttpRequest SpeechPost(const QUrl& url, const QByteArray& contentType, const QByteArray& body);

/// Whether a key or a token can stand in a header.
bool FitsInHeader(const QByteArray& value);

/// The text as SSML content: escaped, with `clausePause` for ; : , and a weak pause for . ? !
QString MarkUpPauses(const QString& text, const QString& clausePause);

/// The shortest text of a speaking rate, with a point: "1", "0.9".
QString SpeedText(float speed);

/// Logs whether an answer is a success, and its status.
void LogAnswer(const QString& prefix, const HttpResponse& response);

} // namespace movra::speech
