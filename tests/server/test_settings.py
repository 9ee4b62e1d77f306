from harness import ServerTest

PATH = "assets/xml/settings.xml"
OLD = b"<SettingsData><PresetData/></SettingsData>"
NEW = '<?xml version="1.0"?>\n<SettingsData><PresetData name="é"><LayerData/></PresetData></SettingsData>\n'.encode()


class Settings(ServerTest):
    def setUp(self):
        super().setUp()
        self.document = self.write("site/" + PATH, OLD)
        self.saver = self.start("--allow-settings-save")

    def save(self, body, headers=None):
        return self.saver.post("/save_settings.php", body, headers)

    def test_replaces_the_sites_document_and_the_repositorys(self):
        source = self.write("repository/" + PATH, OLD)
        (self.folder / "site-sources").symlink_to(self.folder / "repository")
        with self.document.open("rb") as reader:
            self.assertEqual(self.save(NEW, {"Origin": f"http://127.0.0.1:{self.saver.port}"}).status, 200)
            self.assertEqual(reader.read(), OLD, "a reader of the old document was disturbed")
        self.assertEqual(self.saver.get("/" + PATH).body, NEW)
        self.assertEqual(source.read_bytes(), NEW)
        self.assertEqual(list(source.parent.iterdir()), [source])

    def test_saves_outside_a_development_tree(self):
        for headers in [{}, {"Host": "localhost:1", "Origin": "http://localhost:1"}, {"Host": "[::1]:1"}]:
            self.assertEqual(self.save(NEW, headers).status, 200)
        self.assertEqual(self.document.read_bytes(), NEW)
        self.assertFalse((self.folder / "site-sources").exists())

    def test_refuses_without_the_option(self):
        self.assertEqual(self.server.post("/save_settings.php", NEW).status, 403)
        self.assertEqual(self.document.read_bytes(), OLD)

    def test_refuses_other_origins_and_rebound_names(self):
        for headers in [
            {"Origin": "https://evil.example"},
            {"Origin": "http://127.0.0.1:1"},
            {"Origin": "null"},
            {"Host": "evil.example:80", "Origin": "http://evil.example:80"},
            {"Host": "127.0.0.1.evil.example"},
        ]:
            with self.subTest(headers):
                reply = self.save(NEW, headers)
                self.assertEqual((reply.status, reply.headers["Access-Control-Allow-Origin"]), (403, None))
        self.assertEqual(self.document.read_bytes(), OLD)

    def test_refuses_what_is_not_a_settings_document(self):
        for body in [b"", b"text", b"<content><PresetData/></content>", b"<SettingsData/>", OLD[:-3], OLD + OLD,
                     OLD + b"\0", NEW.replace("é".encode(), b"\xff"), b"<SettingsData><PresetData></a></SettingsData>",
                     b"<a>" * 5000, b"<a>" * 1_000_000]:
            with self.subTest(body[:60]):
                self.assertEqual(self.save(body).status, 400)
        self.assertEqual(self.document.read_bytes(), OLD)
