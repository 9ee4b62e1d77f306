import concurrent.futures
import http.client
import os
import queue
import select
import signal
import threading

from harness import FACE_UPLOAD, PATIENCE, ServerTest, png

UPLOAD_HEADER = f"POST {FACE_UPLOAD} HTTP/1.1\r\n".encode()


class Robustness(ServerTest):
    def test_64_uploads_at_once_to_two_instances(self):
        servers = [self.server, self.start()]
        pictures = [png(128, 128) for _ in range(64)]
        together = threading.Barrier(len(pictures))

        def upload(index):
            together.wait()
            return servers[index % 2].upload(pictures[index])

        with concurrent.futures.ThreadPoolExecutor(len(pictures)) as pool:
            keys = list(pool.map(upload, range(len(pictures))))
        for key, picture in zip(keys, pictures):
            self.assertEqual(self.server.get(f"/processed/{key}.png").body, picture)

    def test_being_killed_loses_nothing_acknowledged_and_leaves_no_half_picture(self):
        picture = png(400, 400)
        acknowledged = queue.Queue()

        def upload_until_killed():
            try:
                while True:
                    acknowledged.put(self.server.upload(picture))
            except (OSError, http.client.HTTPException):
                pass

        with concurrent.futures.ThreadPoolExecutor(16) as pool:
            uploaders = [pool.submit(upload_until_killed) for _ in range(16)]
            try:
                keys = [acknowledged.get(timeout=PATIENCE) for _ in range(30)]
                # One upload is surely cut off halfway, whatever the others are doing.
                other = png(400, 400)
                half = UPLOAD_HEADER + b"Content-Length: %d\r\n\r\n" % len(other) + other[: len(other) // 2]
                self.send_raw(half)
            finally:
                self.server.stop(signal.SIGKILL)
        for uploader in uploaders:
            uploader.result()

        successor = self.start()
        for key in {*keys, *acknowledged.queue, *(file.stem for file in self.data.glob("processed/*.png"))}:
            self.assertEqual(successor.get(f"/processed/{key}.png").body, picture)

    def test_oversized_and_malformed_requests_are_refused(self):
        megabyte = bytes(1 << 20)
        chunked = UPLOAD_HEADER + b"Transfer-Encoding: chunked\r\n\r\n"
        for name, message, status in [
            ("announced", UPLOAD_HEADER + b"Content-Length: 99999999999\r\n\r\nabc", 413),
            ("sent", UPLOAD_HEADER + b"Content-Length: 5242880\r\n\r\n" + megabyte * 5, 413),
            ("chunked", chunked + (b"100000\r\n" + megabyte + b"\r\n") * 5, 413),
            ("endless chunk line", chunked + b"1;" + b"a" * 200_000, 400),
            ("long header", b"GET / HTTP/1.1\r\nA: " + b"a" * 100_000, 431),
            ("not HTTP", b"\x16\x03\x01 hello\r\n\r\n", 400),
        ]:
            with self.subTest(name):
                self.assertEqual(self.send_raw(message).recv(12), b"HTTP/1.1 %d" % status)
        self.assertEqual(self.stored_files(), [])

    def test_a_client_that_asks_first_is_told_to_go_on(self):
        connection = self.send_raw(UPLOAD_HEADER + b"Expect: 100-continue\r\nContent-Length: 9\r\n\r\n")
        self.assertEqual(connection.recv(12), b"HTTP/1.1 100")

    def test_slow_clients_hold_nobody_up_and_are_dropped(self):
        silent = [self.send_raw(start) for start in [b"", UPLOAD_HEADER + b"Content-Length: 99\r\n\r\nabc"] * 32]
        dripping = self.send_raw(b"GET / HTTP/1.1\r\nA: ")
        self.server.upload(png())
        self.assertEqual(select.select(silent, [], [], 0)[0], [], "the upload had to wait for a time-out")

        with self.assertRaises(ConnectionError):
            for _ in range(4 * PATIENCE):
                dripping.sendall(b"a")
                select.select([dripping], [], [], 0.25)
        for connection in silent:
            self.assertEqual(connection.recv(1), b"")

    def test_a_file_that_shrinks_while_it_is_sent_ends_the_connection(self):
        song = self.write("site/song.mp3", b"")
        os.truncate(song, 1 << 30)
        connection = self.server.connect()
        self.addCleanup(connection.close)
        connection.request("GET", "/song.mp3")
        response = connection.getresponse()
        os.truncate(song, 0)
        with self.assertRaises(http.client.IncompleteRead):
            response.read()
        self.assertEqual(self.server.get("/").status, 200)
