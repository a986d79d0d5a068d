import asyncio
import email
import email.policy
import logging
import socket
import threading
import time

from aiosmtpd.smtp import SMTP, AuthResult

from .service import Service

SENDER = "movra@stand-in.test"
PASSWORD = "stand-in-password"


class Mail(Service):
    """An SMTP server that insists on STARTTLS and a login, and files each message in STATE/mail."""

    def __init__(self, site):
        super().__init__(site)
        self._folder = site.state / "mail"
        self._folder.mkdir(exist_ok=True)
        self._offers_tls = True
        self._refused = set()
        self._refused_commands = {}
        self._received = []
        logging.getLogger("mail.log").setLevel(logging.CRITICAL)

        listener = socket.create_server(("127.0.0.1", site.options.mail_port))
        self._port = listener.getsockname()[1]
        loop = asyncio.new_event_loop()
        loop.run_until_complete(loop.create_server(self._session, sock=listener))
        threading.Thread(target=loop.run_forever, daemon=True).start()

    def installation(self):
        return {"mail": {"host": "127.0.0.1", "port": self._port, "sender": SENDER, "user": SENDER,
                         "password": PASSWORD}}

    def commands(self):
        return {"mails": lambda: list(self._received), "offer_mail_tls": self._offer_tls,
                "refuse_mail_to": self._refuse, "refuse_mail_at": self._refuse_at}

    def _offer_tls(self, offered):
        self._offers_tls = offered

    def _refuse(self, address):
        self._refused.add(address)

    def _refuse_at(self, step, reply=None):
        """Refuses every MAIL FROM or every message after DATA, as a server does for a sender or content it bars.

        A reply given takes the place of the refusal for good, as "451 ..." for a passing trouble; "drop" ends the
        connection without an answer."""
        self._refused_commands[step] = reply

    def _answer(self, server, step, refusal):
        reply = self._refused_commands[step] or refusal
        if reply == "drop":
            server.transport.close()
        return reply

    def _session(self):
        # Without TLS the login is still offered, so that a client that would send it in the clear is found out.
        return SMTP(self, hostname="stand-in.test", tls_context=self.site.tls if self._offers_tls else None,
                    require_starttls=self._offers_tls, auth_require_tls=self._offers_tls,
                    authenticator=_authenticate, enable_SMTPUTF8=True)

    async def handle_MAIL(self, server, _session, envelope, address, options):
        if "MAIL" in self._refused_commands:
            return self._answer(server, "MAIL", "553 5.7.1 Sender address rejected")
        envelope.mail_from = address
        envelope.mail_options.extend(options)
        return "250 OK"

    async def handle_RCPT(self, _server, _session, envelope, address, _options):
        if address in self._refused:
            return "550 5.1.1 No such mailbox"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if not session.authenticated:
            return "530 5.7.0 Authentication required"
        if "DATA" in self._refused_commands:
            return self._answer(server, "DATA", "554 5.7.1 Message refused")
        file = self._folder / f"{time.time_ns()}.eml"
        file.write_bytes(envelope.content)
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        body = message.get_body()
        self._received.append({
            "from": envelope.mail_from, "to": envelope.rcpt_tos, "subject": str(message["Subject"] or ""),
            "body": body.get_content() if body else "", "file": str(file),
            "attachments": [{"name": part.get_filename(), "size": len(part.get_payload(decode=True))}
                            for part in message.iter_attachments()]})
        return "250 OK"


def _authenticate(_server, _session, _envelope, _mechanism, login):
    return AuthResult(success=(login.login, login.password) == (SENDER.encode(), PASSWORD.encode()), handled=False)
