import concurrent.futures
import contextlib
import http.client
import multiprocessing
import os
import queue
import resource
import select
import signal
import socket
import statistics
import struct
import threading
import time
import zlib

from harness import FACE_UPLOAD, PATIENCE, ServerTest, chunk, png

UPLOAD_HEADER = f"POST {FACE_UPLOAD} HTTP/1.1\r\n".encode()
ASK = b"GET / HTTP/1.1\r\nHost: glimmora\r\n\r\n"
GREEDY = "127.0.0.2"  # Another address of this machine, from which one client takes all it can.
NO_SHARE = ("--connections-per-address", "0")  # As behind a proxy, from whose address all clients come.
LARGEST_UPLOAD = 4 << 20


def until(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"After {PATIENCE} s, still not: {what}")
        time.sleep(0.05)


def connect_from(address, port, window=None):
    """A connection to the server from `address`, which reads no more than `window` bytes ahead."""
    connection = socket.socket()
    try:
        connection.settimeout(PATIENCE)
        if window:
            connection.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, window)
        connection.bind((address, 0))
        connection.connect(("127.0.0.1", port))
    except OSError:
        connection.close()
        raise
    return connection


def closed(connections):
    """Those of the connections that the server has closed, in their order."""
    watch = select.poll()
    for connection in connections:
        watch.register(connection, select.POLLRDHUP)
    gone = {number for number, events in watch.poll(0) if events & (select.POLLRDHUP | select.POLLHUP | select.POLLERR)}
    return [connection for connection in connections if connection.fileno() in gone]


def queued_bytes(port):
    """What the system holds to send on the connections of the server that listens on `port`."""
    total = 0
    with open("/proc/net/tcp") as table:
        for line in list(table)[1:]:
            local, _, state, queues = line.split()[1:5]
            if state == "01" and int(local.rpartition(":")[2], 16) == port:
                total += int(queues.partition(":")[0], 16)
    return total


def processor_time(process):
    """Seconds of processor time that the process has used."""
    with open(f"/proc/{process.pid}/stat") as facts:
        fields = facts.read().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def address_space(process):
    """The bytes of address space that the process has mapped."""
    with open(f"/proc/{process.pid}/status") as facts:
        return next(int(line.split()[1]) << 10 for line in facts if line.startswith("VmSize:"))


def hold_to_a_gibibyte(process):
    """Limits the process's address space as a small machine's memory would, unless a sanitizer has reserved more."""
    if address_space(process) < 1 << 40:
        hard = resource.prlimit(process.pid, resource.RLIMIT_AS)[1]
        resource.prlimit(process.pid, resource.RLIMIT_AS, (1 << 30, hard))


def inflating_png():
    """A small PNG of 2048 by 2048 pixels of 64 bits, 32 MiB when inflated, refused for the byte after its end."""
    header = struct.pack(">IIBBBBB", 2048, 2048, 16, 6, 0, 0, 0)
    pixels = zlib.compress(bytes((1 + 2048 * 8) * 2048), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"") + b"\0"


def upload_again_and_again(address, port, picture, replies, stop):
    """Uploads the picture from `address` until `stop` is set, counting the replies."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=PATIENCE, source_address=(address, 0))
    with contextlib.closing(connection):
        while not stop.is_set():
            try:
                connection.request("POST", FACE_UPLOAD, picture)
                connection.getresponse().read()
            except (OSError, http.client.HTTPException):  # Over the address's share, as it may be while one closes.
                connection.close()
                continue
            with replies.get_lock():
                replies.value += 1


def flood(address, port, picture, connections, replies, stop):
    with concurrent.futures.ThreadPoolExecutor(connections) as pool:
        for uploader in [pool.submit(upload_again_and_again, address, port, picture, replies, stop)
                         for _ in range(connections)]:
            uploader.result()


class Robustness(ServerTest):
    def test_64_uploads_at_once_to_two_instances(self):
        self.server = self.start(*NO_SHARE)
        servers = [self.server, self.start(*NO_SHARE)]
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
        self.server = self.start(*NO_SHARE)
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
        # They are many for one address, as the clients of a proxy are.
        self.server = self.start(*NO_SHARE)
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

    def test_one_address_holds_only_its_share_of_connections(self):
        cases = [((), 32, 40), (("--connections-per-address", "3"), 3, 8), (NO_SHARE, 100, 100)]
        for options, share, crowd_size in cases:
            with self.subTest(options=options):
                server = self.start(*options)
                before = server.open_descriptors()
                with contextlib.ExitStack() as crowd_stack:
                    crowd = [crowd_stack.enter_context(connect_from(GREEDY, server.port)) for _ in range(crowd_size)]
                    until(lambda: len(closed(crowd)) == crowd_size - share, "those over the share are closed")
                    self.assertEqual(closed(crowd), crowd[share:])
                    self.assertEqual(server.get("/").status, 200)
                    for connection in crowd[:share]:
                        connection.sendall(ASK)
                        self.assertEqual(connection.recv(12), b"HTTP/1.1 200")
                until(lambda: server.open_descriptors() == before, "the server lets go of the connections")
                with connect_from(GREEDY, server.port) as again:
                    again.sendall(ASK)
                    self.assertEqual(again.recv(12), b"HTTP/1.1 200")

    def test_a_connection_kept_for_later_is_soon_closed_when_nothing_comes(self):
        newcomer = self.send_raw(b"")
        kept = self.server.connect()
        self.addCleanup(kept.close)
        kept.request("GET", "/")
        self.assertEqual(kept.getresponse().read(), b"<p>Glimmora</p>")
        self.assertEqual(select.select([kept.sock], [], [], PATIENCE)[0], [kept.sock])
        self.assertEqual(kept.sock.recv(1), b"")
        self.assertEqual(select.select([newcomer], [], [], 0)[0], [], "a newcomer has longer for its first request")

    def test_a_greedy_address_leaves_the_server_to_everyone_else(self):
        """One address opens 300 downloads that read nothing and 3,000 connections that ask nothing."""
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        if hard < 4000:
            self.skipTest(f"this needs 4,000 open files, and the system allows {hard}")
        resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
        self.addCleanup(resource.setrlimit, resource.RLIMIT_NOFILE, (soft, hard))
        song = self.write("site/song.mp3", b"")
        os.truncate(song, 1 << 30)

        def fewer_open_files():
            resource.setrlimit(resource.RLIMIT_NOFILE, (1024, hard))  # The server raises that for itself.

        for options, held in [((), 32), (NO_SHARE, 3300)]:
            with self.subTest(options=options):
                server = self.start(*options, preexec_fn=fewer_open_files)
                before = server.open_descriptors()
                with contextlib.ExitStack() as greedy:
                    downloads = [greedy.enter_context(connect_from(GREEDY, server.port, 4096)) for _ in range(300)]
                    for download in downloads:
                        with contextlib.suppress(OSError):  # The server may have closed it already.
                            download.sendall(b"GET /song.mp3 HTTP/1.1\r\nHost: glimmora\r\n\r\n")
                    crowd = downloads + [greedy.enter_context(connect_from(GREEDY, server.port)) for _ in range(3000)]
                    # All within the time that the server gives a newcomer to ask. The first to come are the
                    # downloads, and each that the server holds has its file open too.
                    until(
                        lambda: len(closed(crowd)) == len(crowd) - held
                        and server.open_descriptors() == before + held + min(held, len(downloads)),
                        f"the server holds {held} of the connections",
                    )
                    start = time.monotonic()
                    page = server.get("/")
                    answer_time = time.monotonic() - start
                    self.assertEqual(page.status, 200)
                    self.assertLess(answer_time, 1)
                    picture = png()
                    self.assertEqual(server.get(f"/processed/{server.upload(picture)}.png").body, picture)
                    a_quarter_mib_each = min(held, len(downloads)) << 18
                    self.assertLess(queued_bytes(server.port), a_quarter_mib_each, "the downloads hold a lot unsent")
                until(lambda: server.open_descriptors() == before, "the server lets go of the connections")

    def test_running_out_of_descriptors_is_waited_out(self):
        room = 16
        kept = self.server.connect()
        self.addCleanup(kept.close)
        kept.request("GET", "/")
        self.assertEqual(kept.getresponse().read(), b"<p>Glimmora</p>")
        hard = resource.prlimit(self.server.process.pid, resource.RLIMIT_NOFILE)[1]
        limit = self.server.open_descriptors() + room
        resource.prlimit(self.server.process.pid, resource.RLIMIT_NOFILE, (limit, hard))
        with contextlib.ExitStack() as crowd:
            for _ in range(2 * room):
                crowd.enter_context(connect_from("127.0.0.1", self.server.port))
            until(lambda: self.server.open_descriptors() == limit, "the server uses all its descriptors")
            start = processor_time(self.server.process)
            time.sleep(1)
            self.assertLess(processor_time(self.server.process) - start, 0.25, "the server keeps trying")
            # A file that is there, but cannot be opened just now, is not missing.
            kept.request("GET", "/")
            busy = kept.getresponse()
            self.assertEqual((busy.status, busy.getheader("Retry-After")), (503, "2"))
            busy.read()
        self.assertEqual(self.server.get("/").status, 200)
        self.assertIsNone(self.server.process.poll())

    def test_an_upload_flood_is_held_to_the_room_for_uploads(self):
        """256 connections from 8 addresses announce the largest upload, and send one byte of it."""
        flooders = [f"127.0.0.{host}" for host in range(2, 10)]
        start = UPLOAD_HEADER + b"Content-Length: %d\r\n\r\n\0" % LARGEST_UPLOAD
        for options, held in [
            ((), 32),  # 4 from each address
            ((*NO_SHARE, "--upload-memory", "81"), 20),
            ((*NO_SHARE, "--upload-memory", "4096"), 256),  # Only as much as has come is held.
        ]:
            with self.subTest(options=options):
                server = self.start(*options)
                hold_to_a_gibibyte(server.process)
                server.upload(png())
                with contextlib.ExitStack() as stack:
                    crowd = [stack.enter_context(connect_from(flooders[n % 8], server.port)) for n in range(256)]
                    for connection in crowd:
                        connection.sendall(start)
                    until(lambda: len(closed(crowd)) == len(crowd) - held, f"{held} uploads are held")
                    for connection in closed(crowd):
                        answer = connection.recv(4096)
                        self.assertTrue(answer.startswith(b"HTTP/1.1 503 "), answer)
                        self.assertIn(b"\r\nRetry-After: ", answer)
                    self.assertEqual(server.get("/").status, 200)
                    picture = png()
                    self.assertEqual(server.get(f"/processed/{server.upload(picture)}.png").body, picture)
                    self.assertEqual(len(closed(crowd)), len(crowd) - held, "the held uploads wait for their bodies")

    def test_running_out_of_memory_ends_only_the_uploads_that_found_none(self):
        server = self.start(*NO_SHARE, "--upload-memory", "4096")
        if address_space(server.process) >= 1 << 40:
            self.skipTest("a sanitizer ends the program when memory runs out")
        hold_to_a_gibibyte(server.process)
        almost = UPLOAD_HEADER + b"Content-Length: %d\r\n\r\n" % LARGEST_UPLOAD + bytes(LARGEST_UPLOAD - 1)
        with contextlib.ExitStack() as stack:
            crowd = [stack.enter_context(connect_from(f"127.0.0.{2 + n % 8}", server.port)) for n in range(256)]
            for connection in crowd:
                with contextlib.suppress(OSError):  # The server may have refused it and gone.
                    connection.sendall(almost)
            refused = closed(crowd)
            self.assertNotIn(len(refused), [0, len(crowd)])
            for connection in refused:
                self.assertEqual(connection.recv(12), b"HTTP/1.1 503")
        self.assertEqual(server.get("/").status, 200)
        picture = png()
        self.assertEqual(server.get(f"/processed/{server.upload(picture)}.png").body, picture)

    def test_checks_of_one_address_hold_up_no_page_and_no_other_upload(self):
        """32 connections from one address keep uploading a picture that is slow to check and then refused."""
        bomb = inflating_png()
        for options, other_upload in [((), True), (NO_SHARE, False)]:
            with self.subTest(options=options):
                server = self.start(*options)
                replies = multiprocessing.Value("l", 0)
                stop = multiprocessing.Event()
                uploader = multiprocessing.Process(target=flood, args=(GREEDY, server.port, bomb, 32, replies, stop))
                uploader.start()
                try:
                    until(lambda: replies.value >= 100, "the flood is under way")
                    times = []
                    for _ in range(10):
                        start = time.monotonic()
                        self.assertEqual(server.get("/").status, 200)
                        times.append(time.monotonic() - start)
                    upload_times = []
                    for picture in [png() for _ in range(3)]:
                        start = time.monotonic()
                        self.assertEqual(server.get(f"/processed/{server.upload(picture)}.png").body, picture)
                        upload_times.append(time.monotonic() - start)
                finally:
                    stop.set()
                    uploader.join(PATIENCE)
                self.assertEqual(uploader.exitcode, 0)
                self.assertLess(statistics.median(times), 0.1)
                if other_upload:
                    self.assertLess(statistics.median(upload_times), 0.1)
