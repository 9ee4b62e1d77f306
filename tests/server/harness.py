"""Runs the real server, named by GLIMMORA_SERVER, on temporary folders."""

import collections
import http.client
import json
import os
import pathlib
import re
import signal
import socket
import struct
import subprocess
import tempfile
import unittest
import zlib

PROGRAM = os.environ["GLIMMORA_SERVER"]
PATIENCE = 60  # Seconds after which a test gives up waiting.
FACE_UPLOAD = "/save_image.php?style=0&dir=processed"

Reply = collections.namedtuple("Reply", "status headers body")


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width=16, height=16, rows=None):
    """A PNG of random pixels, which holds `rows` rows whatever its header says."""
    pixels = b"".join(b"\0" + os.urandom(4 * width) for _ in range(height if rows is None else rows))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels)) + chunk(b"IEND", b"")


class Server:
    def __init__(self, command, **how):
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True, **how)
        self.port = int(re.fullmatch(r"http://127\.0\.0\.1:(\d+)/\n", self.process.stdout.readline())[1])

    def connect(self):
        return http.client.HTTPConnection("127.0.0.1", self.port, timeout=PATIENCE)

    def request(self, method, target, body=None, headers=None):
        connection = self.connect()
        try:
            connection.request(method, target, body, headers or {})
            response = connection.getresponse()
            return Reply(response.status, response.headers, response.read())
        finally:
            connection.close()

    def get(self, target, headers=None):
        return self.request("GET", target, None, headers)

    def post(self, target, body, headers=None):
        return self.request("POST", target, body, headers)

    def upload(self, picture):
        """Stores a face and returns its key."""
        return json.loads(self.post(FACE_UPLOAD, picture).body)["key"]

    def open_descriptors(self):
        return len(os.listdir(f"/proc/{self.process.pid}/fd"))

    def stop(self, how):
        self.process.send_signal(how)
        self.process.communicate(timeout=PATIENCE)
        return self.process.returncode


class ServerTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.site = self.folder / "site"
        self.data = self.folder / "data"
        self.write("site/index.html", b"<p>Glimmora</p>")
        self.server = self.start()

    def command(self, *options, port=0):
        return [PROGRAM, "--site", self.site, "--data", self.data, "--port", str(port), *options]

    def start(self, *options, **how):
        """Starts another server; `how` goes to subprocess.Popen."""
        server = Server(self.command(*options), **how)
        self.addCleanup(self.expect_clean_exit, server)
        return server

    def expect_clean_exit(self, server):
        """A crash or a sanitizer's finding shows in the exit status."""
        if server.process.returncode is None:
            self.assertEqual(server.stop(signal.SIGTERM), 0)

    def write(self, path, contents):
        file = self.folder / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(contents)
        return file

    def send_raw(self, message):
        """Opens a connection, sends the bytes and leaves it open."""
        connection = self.enterContext(socket.create_connection(("127.0.0.1", self.server.port), PATIENCE))
        connection.sendall(message)
        return connection

    def stored_files(self):
        return sorted(str(file.relative_to(self.data)) for file in self.data.rglob("*") if file.is_file())
