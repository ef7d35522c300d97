#!/usr/bin/python3
"""FTP server for tests: one user whose home is --root, on 127.0.0.1 only.

Prints "READY <port>" on stdout once it listens, then serves until it is terminated.
"""
import argparse
import logging
import signal
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--user", required=True)
    ap.add_argument("--password", required=True)
    ap.add_argument("--port", type=int, default=0)
    args = ap.parse_args()

    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")

    class Handler(FTPHandler):
        pass

    Handler.authorizer = authorizer
    Handler.banner = "test ftp ready"
    Handler.passive_ports = None
    Handler.auth_failed_timeout = 0.1
    server = FTPServer(("127.0.0.1", args.port), Handler)
    server.max_cons = 64

    signal.signal(signal.SIGTERM, lambda *_: server.close_all() or sys.exit(0))
    print("READY %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
