import gzip
import os
import signal
import subprocess

from harness import PATIENCE, ServerTest

GZIP = {"Accept-Encoding": "deflate, gzip, br"}


class Site(ServerTest):
    def test_serves_files_with_their_types_to_any_origin(self):
        for name, target, content_type in [
            ("index.html", "/?f=key", "text/html; charset=utf-8"),
            ("glimmora.wasm", "//glimmora.wasm", "application/wasm"),
            ("bgs/voskel bg+1.PNG", "/bgs/voskel%20bg+1.PNG?%zz", "image/png"),
            ("face.xyzhvrgb", "/face.xyzhvrgb?0.123", "application/octet-stream"),
            ("a.MTL", "/a.MTL", "model/mtl"),
        ]:
            with self.subTest(name):
                contents = os.urandom(200_000)
                self.write("site/" + name, contents)
                reply = self.server.get(target)
                self.assertEqual((reply.status, reply.body), (200, contents))
                self.assertEqual(reply.headers["Content-Type"], content_type)
                self.assertEqual(reply.headers["Access-Control-Allow-Origin"], "*")

    def test_head_has_the_length_and_no_body(self):
        connection = self.send_raw(b"HEAD / HTTP/1.1\r\n\r\nGET / HTTP/1.1\r\nConnection: close\r\n\r\n")
        with connection.makefile("rb") as stream:
            head, get, body = stream.read().split(b"\r\n\r\n")
        self.assertIn(b"Content-Length: %d" % len(body), head)
        self.assertTrue(get.startswith(b"HTTP/1.1 200"))

    def test_ranges(self):
        self.write("site/a.js", b"0123456789")
        for wanted, *expected in [
            ("bytes=2-4", 206, "bytes 2-4/10", b"234"),
            ("bytes=7-", 206, "bytes 7-9/10", b"789"),
            ("bytes=-2", 206, "bytes 8-9/10", b"89"),
            ("bytes=-99", 206, "bytes 0-9/10", b"0123456789"),
            ("bytes=9-" + "9" * 30, 206, "bytes 9-9/10", b"9"),
            ("bytes=10-", 416, "bytes */10", b""),
            ("bytes=4-2", 200, None, b"0123456789"),
            ("bytes=0-1,4-5", 200, None, b"0123456789"),
        ]:
            with self.subTest(wanted):
                reply = self.server.get("/a.js", {"Range": wanted})
                self.assertEqual([reply.status, reply.headers["Content-Range"], reply.body], expected)
        self.assertEqual(self.server.get("/a.js", {"Range": "bytes=2-4", **GZIP}).body, b"234")
        self.assertEqual(self.server.get("/a.js", {"Range": "bytes=2-4", "If-Range": '"older"'}).status, 200)

    def test_compression_and_revalidation_follow_the_file(self):
        file = self.write("site/a.wasm", b"old " * 1000)
        first = self.server.get("/a.wasm", GZIP)
        self.assertEqual(first.headers["Content-Encoding"], "gzip")
        self.assertEqual(gzip.decompress(first.body), b"old " * 1000)
        revalidation = {"If-None-Match": first.headers["ETag"], **GZIP}
        self.assertEqual(self.server.get("/a.wasm", revalidation).status, 304)

        later = file.stat().st_mtime_ns + 1_000_000
        file.write_bytes(b"new " * 1000)
        os.utime(file, ns=(later, later))
        self.assertEqual(gzip.decompress(self.server.get("/a.wasm", revalidation).body), b"new " * 1000)
        self.assertEqual(self.server.get("/a.wasm", {"Accept-Encoding": "gzip;q=0"}).body, b"new " * 1000)

    def test_nothing_but_the_sites_own_files_is_reachable(self):
        secret = self.write("site-sources/secret.txt", b"secret")
        self.write("site/.hidden", b"secret")
        (self.site / "link.txt").symlink_to(secret)
        (self.site / "linked").symlink_to(secret.parent)
        (self.site / "assets").mkdir()
        os.mkfifo(self.site / "pipe")
        for status, targets in [
            (404, ["/../site-sources/secret.txt", "/%2e%2e%2fsite-sources/secret.txt", f"/{secret}", f"/%2f{secret}",
                   "/processed/../../site-sources/secret.txt", "/link.txt", "/linked/secret.txt", "/.hidden",
                   "/assets", "/assets/", "/pipe", "/" + "a" * 5000]),
            (400, ["/index.html%00.png", "/%", "/%4", "/%-1", "index.html"]),
        ]:
            for target in targets:
                with self.subTest(target[:60]):
                    self.assertEqual(self.server.get(target).status, status)
        self.assertEqual(self.server.request("PUT", "/index.html", b"x").status, 405)

    def test_the_channel_page_stands_beside_any_page(self):
        for target in ["/channel.php", "/shop/channel.php?state=1"]:
            reply = self.server.get(target)
            self.assertEqual((reply.status, reply.headers.get_content_type()), (200, "text/html"))
            self.assertIn(b"postMessage", reply.body)


class CommandLine(ServerTest):
    def test_a_failed_start_says_why(self):
        for command, message in [
            (self.command("--colour"), "Usage:"),
            (self.command(port=70000), "Usage:"),
            (self.command(port=self.server.port), f"port {self.server.port}: Address already in use"),
        ]:
            with self.subTest(command[-1]):
                result = subprocess.run(command, capture_output=True, text=True, timeout=PATIENCE)
                self.assertGreater(result.returncode, 0)
                self.assertIn(message, result.stderr)
                self.assertEqual(result.stdout, "")

    def test_an_interrupt_ends_it_cleanly_with_connections_open(self):
        self.send_raw(b"GET / HT")
        self.server.get("/")
        self.assertEqual(self.server.stop(signal.SIGINT), 0)
