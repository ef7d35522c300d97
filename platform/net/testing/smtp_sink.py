#!/usr/bin/python3
"""SMTP sink for tests, on 127.0.0.1 only.

Each accepted message is stored under --out as NNNN.eml (the data as received) together with a
folder NNNN.d holding what a mail reader would see of it:
  envelope   "from <address>", one "to <address>" line per recipient and "connection <N>", the
             number of the connection that brought it (1 for the first the sink accepted)
  headers    one "Name: value" line per header, encoded words decoded, folding undone
  parts      one line per leaf part: index, content type, charset, file name, transfer encoding (tab separated)
  part<N>    the decoded content of leaf part N
The folder is complete before the .eml appears, so a reader that sees the .eml sees everything.

--refuse ADDRESS (repeatable) answers 550 to that recipient; --auth USER:PASSWORD offers AUTH
(without TLS, loopback only) and accepts only that login; --greeting-delay MS waits that long
on every connection before the greeting, as a busy or distant mail server does; --idle-timeout S
ends a connection idle that long with 421.
Prints "READY <port>" on stdout once it listens.
"""
import argparse
import asyncio
import email
import email.policy
import logging
import os
import signal
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult


class Sink:
    def __init__(self, out, refused):
        self.out = out
        self.refused = {a.lower() for a in refused}
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.refused:
            return "550 5.1.1 recipient refused by test server"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        stem = os.path.join(self.out, "%04d" % self.count)
        folder = stem + ".d"
        os.makedirs(folder + ".tmp")
        with open(os.path.join(folder + ".tmp", "envelope"), "w", encoding="utf-8") as f:
            f.write("from %s\n" % envelope.mail_from)
            for r in envelope.rcpt_tos:
                f.write("to %s\n" % r)
            f.write("connection %d\n" % session.connection)
        msg = email.message_from_bytes(envelope.content, policy=email.policy.default)
        with open(os.path.join(folder + ".tmp", "headers"), "w", encoding="utf-8") as f:
            for name, value in msg.items():
                f.write("%s: %s\n" % (name, " ".join(str(value).splitlines())))
        with open(os.path.join(folder + ".tmp", "parts"), "w", encoding="utf-8") as f:
            n = 0
            for part in msg.walk():
                if part.is_multipart():
                    continue
                n += 1
                f.write("%d\t%s\t%s\t%s\t%s\n" % (n, part.get_content_type(), part.get_content_charset() or "",
                                                  part.get_filename() or "", part.get("Content-Transfer-Encoding", "")))
                with open(os.path.join(folder + ".tmp", "part%d" % n), "wb") as p:
                    p.write(part.get_payload(decode=True) or b"")
        os.rename(folder + ".tmp", folder)
        with open(stem + ".tmp", "wb") as f:
            f.write(envelope.content)
        os.rename(stem + ".tmp", stem + ".eml")
        return "250 OK stored"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--refuse", action="append", default=[])
    ap.add_argument("--auth")
    ap.add_argument("--greeting-delay", type=float, default=0)
    ap.add_argument("--idle-timeout", type=float, default=0,
                    help="end a connection that sends no command for this many seconds (421)")
    args = ap.parse_args()

    # The library's notices (plain-text AUTH on loopback, deprecations) would only clutter test logs.
    warnings.simplefilter("ignore")
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    handler = Sink(args.out, args.refuse)
    kwargs = {}
    if args.auth:
        user, _, password = args.auth.partition(":")

        def authenticator(server, session, envelope, mechanism, auth_data):
            ok = auth_data.login == user.encode() and auth_data.password == password.encode()
            return AuthResult(success=ok, handled=False)

        kwargs = dict(authenticator=authenticator, auth_require_tls=False, auth_required=True)

    if args.idle_timeout:
        kwargs["timeout"] = args.idle_timeout
    connections = [0]

    class NumberedSMTP(SMTP):
        """Numbers its connections and greets after the delay asked for."""

        def _create_session(self):
            session = super()._create_session()
            connections[0] += 1
            session.connection = connections[0]
            return session

        async def _handle_client(self):
            if args.greeting_delay:
                await asyncio.sleep(args.greeting_delay / 1000.0)
            await super()._handle_client()

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(loop.create_server(
        lambda: NumberedSMTP(handler, hostname="sink.test", loop=loop, **kwargs), "127.0.0.1", args.port))
    loop.add_signal_handler(signal.SIGTERM, loop.stop)
    print("READY %d" % server.sockets[0].getsockname()[1], flush=True)
    loop.run_forever()
    server.close()
    sys.exit(0)


if __name__ == "__main__":
    main()
