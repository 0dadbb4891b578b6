"""An FTP server for the upload tests: ftp_server.py ROOT FAULT...

It prints its process id and port, lets "player" in with the password "s3cret", and ends with its parent.
Each connection meets the next fault: "refuse" turns the login away, "cut" drops the upload after its first piece.
"""

import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

root, *faults = sys.argv[1:]


class Data(DTPHandler):
    def handle_read_event(self):
        self.handle_read()
        if self.cmd_channel.fault == "cut" and self.tot_bytes_received > 0:
            self.cmd_channel.close()


class Control(FTPHandler):
    authorizer = DummyAuthorizer()
    dtp_handler = Data
    fault = None

    def on_connect(self):
        self.fault = faults.pop(0) if faults else None

    def ftp_PASS(self, line):
        if self.fault == "refuse":
            self.respond("530 Not now.")
        else:
            super().ftp_PASS(line)


logging.basicConfig(level=logging.ERROR)
Control.authorizer.add_user("player", "s3cret", root, perm="elradfmw")
server = FTPServer(("127.0.0.1", 0), Control)
parent = os.getppid()
print(os.getpid(), server.address[1], flush=True)
while os.getppid() == parent:
    server.serve_forever(timeout=0.2, blocking=False, handle_exit=False)
