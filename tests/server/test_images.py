import json
import shutil

from harness import FACE_UPLOAD, ServerTest, png


class Images(ServerTest):
    def test_a_face_and_its_one_thumbnail_are_shared_by_every_instance(self):
        face, thumbnail = png(), png(320, 240)
        reply = json.loads(self.server.post(FACE_UPLOAD, face).body)
        key = reply["key"]
        self.assertIs(reply["success"], True)
        self.assertRegex(key, r"^[A-Za-z0-9_-]{22}$")

        other = self.start()
        target = f"/save_image.php?style=3&dir=thumbs&key={key}"
        self.assertEqual(json.loads(other.post(target, thumbnail).body), reply)
        self.assertEqual(self.server.post(target, png()).status, 409)

        self.assertEqual(other.get(f"/processed/{key}.png").body, face)
        self.assertEqual(self.server.get(f"/thumbs/{key}.png").body, thumbnail)
        self.assertEqual(self.stored_files(), [f"processed/{key}.png", f"thumbs/{key}.png"])
        self.assertEqual(self.server.get("/processed/").status, 404)

    def test_refuses_other_places_and_other_contents(self):
        good = png()
        key = self.server.upload(good)
        queries = ["dir=processed", "style=4&dir=processed", "style=0", "style=0&dir=../site",
                   f"style=0&dir=processed&key={key}", "style=0&dir=thumbs", "style=0&dir=thumbs&key=unknown",
                   f"style=0&dir=thumbs&key=../processed/{key}"]
        bodies = {
            "empty": b"",
            "text": b"<script>alert(1)</script>",
            "cut short": good[:-1],
            "with a tail": good + b"tail",
            "damaged": good[:60] + bytes([good[60] ^ 1]) + good[61:],
            "too few rows": png(rows=15),
            "too many rows": png(rows=17),
            "too wide": png(2049, 1),
            "too high": png(1, 2049),
        }
        cases = [(query, "/save_image.php?" + query, good) for query in queries]
        cases += [(name, FACE_UPLOAD, body) for name, body in bodies.items()]
        for name, target, body in cases:
            with self.subTest(name):
                reply = self.server.post(target, body)
                self.assertIn(reply.status, (400, 404))
                self.assertIs(json.loads(reply.body)["success"], False)
        self.assertEqual(self.stored_files(), [f"processed/{key}.png"])

    def test_a_failed_write_is_no_success(self):
        shutil.rmtree(self.data)
        self.assertEqual(self.server.post(FACE_UPLOAD, png()).status, 500)

    def test_another_sites_page_may_upload(self):
        origin = {"Origin": "https://shop.example"}
        preflight = self.server.request("OPTIONS", FACE_UPLOAD, None, origin)
        self.assertEqual(preflight.status, 204)
        self.assertIn("Content-Type", preflight.headers["Access-Control-Allow-Headers"])
        for reply in preflight, self.server.post(FACE_UPLOAD, png(), origin):
            self.assertEqual(reply.headers["Access-Control-Allow-Origin"], "*")
