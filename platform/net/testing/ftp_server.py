#!/usr/bin/python3
"""FTP server for tests: one user whose home is --root, on 127.0.0.1 only.

Prints "READY <port>" on stdout once it listens, then serves until it is terminated.
"""
import argparse
import logging
import os
import signal
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.log import logger
from pyftpdlib.servers import FTPServer


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--user", required=True)
    ap.add_argument("--password", required=True)
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--cut-uploads-after", type=int, default=0,
                    help="close the data connection of every upload after this many bytes")
    ap.add_argument("--mute", action="append", default=[],
                    help="never answer this command (may be given more than once)")
    ap.add_argument("--end-session-after-rename", action="store_true",
                    help="close the control connection after every rename, as a server's idle limit would")
    ap.add_argument("--no-rename-onto-existing", action="store_true",
                    help="refuse to rename onto a file that exists, as some servers do")
    ap.add_argument("--upload-only", action="store_true",
                    help="the user may store files but not rename or delete them, as on a drop box")
    ap.add_argument("--421-after-rename", dest="end_421_after_rename", action="store_true",
                    help="answer the command after every rename with 421 and close, as an idle limit that "
                         "runs out just as the client goes on")
    ap.add_argument("--idle-timeout", type=float, default=0,
                    help="end a login that sends no command for this many seconds (421, then close)")
    args = ap.parse_args()

    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elrw" if args.upload_only else "elradfmwMT")

    class CutDTP(DTPHandler):
        """Keeps the first bytes of an upload, then drops the transfer as a broken line would."""

        def handle_read(self):
            try:
                chunk = self.recv(self.ac_in_buffer_size)
            except Exception:
                return DTPHandler.handle_read(self)
            room = args.cut_uploads_after - self.tot_bytes_received
            self.tot_bytes_received += len(chunk)
            if not chunk:
                self.transfer_finished = True
                return
            self.file_obj.write(chunk[:max(room, 0)])
            if self.tot_bytes_received >= args.cut_uploads_after:
                self._resp = ("426 Connection closed; transfer aborted.", logger.warning)
                self.close()

        handle_read_event = handle_read  # the base class reads through this alias

    class Handler(FTPHandler):
        pass

    if args.cut_uploads_after:
        Handler.dtp_handler = CutDTP
    for command in args.mute:
        setattr(Handler, "ftp_" + command.upper(), lambda self, *a: None)

    if args.no_rename_onto_existing:
        def refusing_rnto(self, path, _base=Handler.ftp_RNTO):
            if self._rnfr and os.path.exists(path):
                self._rnfr = None
                self.respond("550 Destination file exists.")
                return
            _base(self, path)
        Handler.ftp_RNTO = refusing_rnto
    if args.end_session_after_rename:
        def rnto(self, path, _base=Handler.ftp_RNTO):
            _base(self, path)
            self.close_when_done()
        Handler.ftp_RNTO = rnto

    if args.end_421_after_rename:
        def rnto_then_end(self, path, _base=Handler.ftp_RNTO):
            _base(self, path)
            self._end_with_421 = True
        Handler.ftp_RNTO = rnto_then_end

        def pre_process(self, line, cmd, arg, _base=Handler.pre_process_command):
            if getattr(self, "_end_with_421", False):
                self.respond("421 Timeout.")
                self.close_when_done()
                return
            _base(self, line, cmd, arg)
        Handler.pre_process_command = pre_process
    if args.idle_timeout:
        Handler.timeout = args.idle_timeout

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
