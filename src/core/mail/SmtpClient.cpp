/*
 * Sends one mail over SMTP with libcurl, in a single blocking transfer. SendOverSmtp builds the
 * receiver list, headers and MIME body, sets the server options and runs the transfer. Meanwhile
 * NoteStep watches the outgoing commands and records the latest step in a variable of
 * SendOverSmtp. After a failure, that step and the reply code decide between MailRefused, which
 * names the refused step, and a plain Error.
 */
#include "core/mail/SmtpClient.h"

#include "core/log/Log.h"
#include "platform/runtime/Error.h"

#include <QDateTime>
#include <QMimeDatabase>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string_view>

namespace movra::core {

namespace {

constexpr long CONNECT_SECONDS = 15;
constexpr long TOTAL_SECONDS = 100;
/// Even four bytes to a character then stay within the 75 characters of an encoded word.
constexpr qsizetype CHARACTERS_PER_WORD = 11;

// Owns a curl object and releases it with the given function, also when an exception leaves the
// scope.
template <class T, auto Free> using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;
using List = Handle<curl_slist, curl_slist_free_all>;
using Mime = Handle<curl_mime, curl_mime_free>;

List MakeList(const QByteArrayList& lines)
{
    curl_slist* list = nullptr;
    for (const QByteArray& line : lines)
        list = curl_slist_append(list, line.constData());
    return List(list);
}

/// A line break would start a header of the text's own choosing.
QString OneLine(QString value)
{
    return value.remove('\r').remove('\n');
}

/// Plain when it is short ASCII, else as encoded words (RFC 2047).
QByteArray HeaderText(const QString& text)
{
    // UCS-4 makes each code point one element, so cutting the list below can't split a surrogate
    // pair.
    const QList<uint> characters = OneLine(text).toUcs4();
    if (characters.size() < 900 && std::ranges::all_of(characters, [](uint c) { return c >= ' ' && c <= '~'; }))
        return OneLine(text).toUtf8();
    QByteArrayList words;
    // 25 characters give words of 11, 11 and 3. At four bytes each, 11 characters are 44 bytes,
    // which is 60 in Base64 and 72 with the 12 characters of framing.
    for (qsizetype at = 0; at < characters.size(); at += CHARACTERS_PER_WORD) {
        const auto piece = characters.mid(at, CHARACTERS_PER_WORD);
        const QString word = QString::fromStdU32String({piece.begin(), piece.end()});
        words.append("=?UTF-8?B?" + word.toUtf8().toBase64() + "?=");
    }
    // A line break followed by a space continues the header. Readers drop the blank between
    // neighbouring encoded words, so the pieces join up again.
    return words.join("\r\n ");
}

List MakeHeaders(const QString& sender, const MailMessage& mail)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces) + '@' + sender.section('@', -1);
    return MakeList({
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8(),
        "From: " + OneLine(sender).toUtf8(),
        "To: " + OneLine(mail.receiver).toUtf8(),
        "Message-ID: <" + OneLine(id).toUtf8() + '>',
        "Subject: " + HeaderText(mail.subject),
    });
}

curl_mimepart* AddPart(curl_mime* mime, const QByteArray& content, const QString& type)
{
    curl_mimepart* part = curl_mime_addpart(mime);
    // The size is passed because an attachment may contain zero bytes. curl copies the data, so
    // the caller's temporary array may go afterwards.
    curl_mime_data(part, content.constData(), size_t(content.size()));
    curl_mime_type(part, qUtf8Printable(type));
    // Base64 keeps binary content and long lines within what a mail may carry.
    curl_mime_encoder(part, "base64");
    return part;
}

Mime MakeBody(CURL* curl, const MailMessage& mail)
{
    Mime mime(curl_mime_init(curl));
    AddPart(mime.get(), mail.htmlBody.toUtf8(), "text/html; charset=utf-8");
    for (const MailAttachment& attachment : mail.attachments) {
        // The type follows from the file name's extension alone; the content is not looked at.
        const QString type = QMimeDatabase().mimeTypeForFile(attachment.fileName, QMimeDatabase::MatchExtension).name();
        curl_mime_filename(AddPart(mime.get(), attachment.content, type), HeaderText(attachment.fileName).constData());
    }
    return mime;
}

void SetServer(CURL* curl, const SmtpAccount& account)
{
    QUrl url;
    // With this scheme the connection starts unencrypted. CURLUSESSL_ALL below makes curl give up
    // if the server can't upgrade it, so the login is not sent in plain text.
    url.setScheme("smtp");
    url.setHost(account.host);
    url.setPort(account.port);
    // curl copies string options, which is why temporaries may be passed here and below.
    curl_easy_setopt(curl, CURLOPT_URL, url.toEncoded().constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!account.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, qUtf8Printable(account.caFile));
    curl_easy_setopt(curl, CURLOPT_USERNAME, qUtf8Printable(account.user));
    curl_easy_setopt(curl, CURLOPT_PASSWORD, qUtf8Printable(account.password));
    // The transfer runs on a worker thread, where curl must not use signals for its time limits.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TOTAL_SECONDS);
}

/// Notes which step the commands have reached, so that a refusal is known by the command it answers. The
/// transcript is looked at for nothing else: it holds the login.
int NoteStep(CURL*, curl_infotype type, char* data, size_t size, void* step)
{
    static constexpr std::pair<std::string_view, SmtpStep> COMMANDS[] = {
        {"AUTH ", SmtpStep::Login},
        {"MAIL FROM:", SmtpStep::Sender},
        {"RCPT TO:", SmtpStep::Receiver},
        {"DATA\r\n", SmtpStep::Message},
    };
    // Only outgoing commands count; replies, body data and curl's own remarks are passed over.
    if (type != CURLINFO_HEADER_OUT)
        return 0;
    // The data is not zero-terminated, so its size has to go with it.
    const std::string_view line(data, size);
    for (const auto& [command, reached] : COMMANDS) {
        // A later command overwrites an earlier one. Lines that match nothing, such as the rest of
        // a login exchange, leave the step as it is.
        if (line.starts_with(command))
            *static_cast<std::optional<SmtpStep>*>(step) = reached;
    }
    return 0;
}

bool DidTlsHandshake(CURL* curl)
{
    // curl reports zero here when no TLS handshake was completed.
    curl_off_t microseconds = 0;
    curl_easy_getinfo(curl, CURLINFO_APPCONNECT_TIME_T, &microseconds);
    return microseconds > 0;
}

} // namespace

void SendOverSmtp(const SmtpAccount& account, const MailMessage& mail)
{
    if (account.host.isEmpty())
        throw Error("No mail server is set in installation.json");

    // curl keeps only pointers to this buffer, the lists and the body, so they must all live until
    // the transfer is over.
    char failure[CURL_ERROR_SIZE] = {};
    const Handle<CURL, curl_easy_cleanup> curl(curl_easy_init());
    if (!curl)
        throw Error("Can't start the mail client");
    const List receivers = MakeList({'<' + OneLine(mail.receiver).toUtf8() + '>'});
    const List headers = MakeHeaders(account.sender, mail);
    const Mime body = MakeBody(curl.get(), mail);

    SetServer(curl.get(), account);
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, qUtf8Printable('<' + OneLine(account.sender) + '>'));
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, receivers.get());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, body.get());
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, failure);
    std::optional<SmtpStep> step;
    curl_easy_setopt(curl.get(), CURLOPT_DEBUGFUNCTION, NoteStep);
    curl_easy_setopt(curl.get(), CURLOPT_DEBUGDATA, &step);
    // curl calls the debug function only in verbose mode.
    curl_easy_setopt(curl.get(), CURLOPT_VERBOSE, 1L);

    const CURLcode result = curl_easy_perform(curl.get());
    if (result == CURLE_OK || DidTlsHandshake(curl.get()))
        Log::Print("Email auth success!");
    if (result == CURLE_OK)
        return;
    // curl does not fill the buffer for every failure; the general text for the result code then
    // stands in.
    const QString reason = failure[0] ? failure : curl_easy_strerror(result);
    // Stays 0 if the server never answered. A 550 to "RCPT TO:" becomes MailRefused with Receiver,
    // while a 451 there, or a failure before the first noted command, becomes a plain Error.
    long code = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &code);
    // A 4xx answer is a passing trouble of the server's; a 5xx one will be the same at every try.
    if (step && code >= 500)
        throw MailRefused(*step, code, reason);
    throw Error(reason);
}

} // namespace movra::core
