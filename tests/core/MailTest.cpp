/*
 * Tests the sending of mail, from the check of address and attachments to what arrives and what
 * the callback is told. StandIn plays the mail server, can be told to refuse a step and lists the
 * mails it took. The login, host and certificate come from the shared Installation::Current().
 * Send waits for the whole exchange and gives a list, so a callback made twice or not at all would
 * show.
 */
#include "core/console/Console.h"
#include "core/log/Log.h"
#include "core/mail/EmailSender.h"
#include "platform/system/Installation.h"
#include "tests/core/support/ConsoleMark.h"
#include "tests/core/support/CoreTest.h"
#include "tests/platform/support/StandIn.h"

namespace movra::core {

using namespace test;

namespace {

/// What the callback was told.
QList<MailOutcome> Send(const QString& title = "Title", const QStringList& attachments = {})
{
    // Await keeps this frame alive until the sending is over, so the callback may fill the local
    // list. The blanks around the text are there to be trimmed, as the arriving body shows.
    QList<MailOutcome> outcomes;
    Await(EmailSender::SendMessage(title, " <b>Сәлем</b>\n", "ada@school.test", attachments,
                                   [&](MailOutcome outcome) { outcomes << outcome; }));
    return outcomes;
}

} // namespace

TEST(MailTest, OnlyABareAddressAndReadableAttachmentsMakeAMessage)
{
    // A quoted name with a space and a host without a dot are both valid.
    for (const char* address : {"a.b+c@d.test", "\"a b\"@d.test", "a@localhost"})
        EXPECT_TRUE(EmailSender::IsValidEmail(address)) << address;
    // Blanks around the address, a display name and a second address are refused, not trimmed or
    // split. The last one is well formed and refused all the same.
    for (const char* address :
         {"", "a", " a@b.test", "a@b.test\n", "Ada <a@b.test>", "a..b@c.test", "a@b.test,c@d.test", "name@example.com"})
        EXPECT_THROW(Await(EmailSender::SendMessage("Title", "Text", address)), Error) << address;
    // An attachment is checked before anything is sent. These errors go to the caller as
    // exceptions and leave no line in the log.
    EXPECT_THROW(Send("Title", {TempPath("missing")}), FileNotFoundError);
    EXPECT_EQ(CountLogged("Email "), 0);
}

TEST(MailTest, AMailArrivesWholeAndItsSubjectCannotAddHeaders)
{
    StandIn standIn;
    Installation::Current().Set("mail.user", "");
    // The bytes are not valid UTF-8 and the name is not ASCII, so the file must travel as binary
    // data and its name encoded. The blank added to the path below has to be trimmed.
    WriteFile(TempPath("Отчёт Ады.pdf"), QByteArray(100'000, '\xFE'));
    // A line break kept in the subject would let its second half become a header of its own. It is
    // removed, and the words run together as "классаBcc:".
    EXPECT_EQ(Send(" Результаты теста 😀 класса\r\nBcc: eve@evil.test ", {TempPath("Отчёт Ады.pdf") + ' '}),
              QList{MailOutcome::Sent});
    // A subject in plain ASCII can be sent without encoding, so its line break is tried as well.
    EXPECT_EQ(Send("Plain\r\nBcc: eve@evil.test"), QList{MailOutcome::Sent});
    EXPECT_EQ(CountLogged("Email sent!"), 2);

    const Json mails = standIn.Mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0]["subject"], "Результаты теста 😀 классаBcc: eve@evil.test");
    EXPECT_EQ(mails[0]["body"], "<b>Сәлем</b>");
    EXPECT_EQ(mails[0]["attachments"], Json::parse(R"([{"name": "Отчёт Ады.pdf", "size": 100000}])"));
    EXPECT_EQ(mails[1]["subject"], "PlainBcc: eve@evil.test");
}

TEST(MailTest, NothingIsSentWithoutTlsATrustedCertificateAndALogin)
{
    StandIn standIn;
    Installation& installation = Installation::Current();
    // Each row spoils one setting: the password is refused by the server, while an empty
    // certificate file or host ends the attempt without a refusal.
    for (const auto& [key, wrong, told] : {std::tuple{"mail.password", "wrong-password", MailOutcome::LoginRefused},
                                           {"caFile", "", MailOutcome::NotSent},
                                           {"mail.host", "", MailOutcome::NotSent}}) {
        // The right value is put back after the row, because the next one must fail for its own
        // reason alone.
        const QString right = installation.Text(key);
        installation.Set(key, wrong);
        EXPECT_EQ(Send(), QList{told}) << key;
        installation.Set(key, right);
    }
    // When the server offers no TLS, the mail must be given up and not sent in the clear.
    standIn.Command("offer_mail_tls", {{"offered", false}});
    EXPECT_EQ(Send(), QList{MailOutcome::NotSent});
    EXPECT_TRUE(standIn.Mails().empty());
    // Three rows and the attempt without TLS make four errors.
    EXPECT_EQ(CountLogged("Email error: "), 4);
    // The password that was tried must not appear in the log.
    EXPECT_EQ(CountLogged("-password"), 0);
}

TEST(MailTest, WhatTheServerRefusedIsToldApartFromAMailThatDidNotLeave)
{
    Console console;
    Log::Init(&console);
    // Declared after the console, the guard runs before the console is destroyed, also when an
    // ASSERT leaves the test early.
    const auto detach = qScopeGuard([] { Log::Shutdown(); });
    const test::ConsoleMark mark(console);
    // Each server refuses one step, by its reply to that command alone, whatever the text of the refusal. A passing
    // trouble, or a server that goes away before it answers the message, refuses nothing.
    const auto refuse = [](StandIn& standIn, const char* command, const char* reply) {
        // The receiver is refused by address and the login by a wrong password; the other steps
        // are refused by name. An empty command changes nothing, and an empty reply is passed on
        // as null.
        if (QString(command) == "RCPT")
            standIn.Command("refuse_mail_to", {{"address", "ada@school.test"}});
        else if (QString(command) == "AUTH")
            Installation::Current().Set("mail.password", "wrong-password");
        else if (command[0])
            standIn.Command("refuse_mail_at", {{"step", command}, {"reply", reply[0] ? Json(reply) : Json()}});
    };
    // The columns are the command, the reply, what the log names as refused and the outcome. MAIL
    // and DATA come in both kinds: a lasting refusal has an outcome of its own, while a 4xx reply
    // such as 451 is a passing one and gives NotSent.
    const std::tuple<const char*, const char*, const char*, MailOutcome> cases[] = {
        {"", "", "", MailOutcome::Sent},
        {"MAIL", "", "the sender's address", MailOutcome::SenderRefused},
        {"RCPT", "", "the receiver's address", MailOutcome::Refused},
        {"DATA", "", "the message", MailOutcome::MessageRefused},
        {"AUTH", "", "the login", MailOutcome::LoginRefused},
        {"MAIL", "451 4.3.0 Try again later", "", MailOutcome::NotSent},
        {"DATA", "452 4.3.1 Insufficient storage", "", MailOutcome::NotSent},
        {"DATA", "drop", "", MailOutcome::NotSent},
    };
    QStringList expected;
    for (const auto& [command, reply, refused, told] : cases) {
        SCOPED_TRACE(std::string(command) + ' ' + reply);
        // A new server for each row, so no refusal or mail is carried over from the row before.
        StandIn standIn;
        refuse(standIn, command, reply);
        EXPECT_EQ(Send(), QList{told});
        EXPECT_EQ(standIn.Mails().size(), told == MailOutcome::Sent ? 1u : 0u);
        // A mail that was sent adds no line, so `expected` has one entry for each failure, in
        // order.
        if (told != MailOutcome::Sent)
            expected << (refused[0] ? QString("Warning: Email error: the server refused %1 (").arg(refused)
                                    : QString("Warning: Email error: "));
    }
    // With the server stopped there is nobody to refuse anything.
    StandIn stopped;
    stopped.Stop();
    EXPECT_EQ(Send(), QList{MailOutcome::NotSent});
    expected << "Warning: Email error: ";
    // Each caller tells of a mail that did not leave, so the log keeps it as a warning.
    const QStringList said = mark.AboveInformation();
    // This has to be an ASSERT, as the loop below uses the indexes of `said` on `expected`.
    ASSERT_EQ(said.size(), expected.size()) << qPrintable(said.join('\n'));
    for (qsizetype at = 0; at < said.size(); ++at) {
        EXPECT_TRUE(said[at].startsWith(expected[at])) << qPrintable(said[at]);
        // The short prefix would match a refusal too, so the word itself is compared both ways.
        EXPECT_EQ(said[at].contains("refused"), expected[at].contains("refused")) << qPrintable(said[at]);
    }
}

} // namespace movra::core
