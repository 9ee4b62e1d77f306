"""A stand-in for the music-streaming service: the project's own songs, each with a cover.

It checks every signature with oauthlib. See standin.py for how to make it slow or make it fail; failing with the
status 200 gives a reply that is no list.
"""

import hmac
import math
import re
import secrets
import struct
import time
import zlib
from functools import cache, partial
from pathlib import Path
from types import SimpleNamespace
from urllib.parse import parse_qsl, urlencode
from xml.etree import ElementTree

from oauthlib.oauth1.rfc5849 import signature

from standin import Reply, Service, json_reply, require, route

ROOT = Path(__file__).resolve().parents[2]
MUSIC = ROOT / "build/site/assets/music"

SIGNED = {"oauth_consumer_key", "oauth_nonce", "oauth_timestamp", "oauth_signature_method"}
NONCE_LENGTH = 36
CLOCK_SKEW = 300

COVER_SIDE = 136
COLOURS = {"arvello": (255, 30, 50), "tessmar": (0, 228, 255), "kindro": (255, 234, 0), "voskel": (255, 132, 0)}


def read_songs():
    lifestyles = ElementTree.parse(ROOT / "assets/xml/en/content.xml").find("songs")
    # In turns, so that neighbours in the list differ in colour.
    turns = zip(*([(lifestyle.tag, song) for song in lifestyle] for lifestyle in lifestyles))
    return [
        SimpleNamespace(
            title=song.findtext("songName"),
            artist=song.findtext("artistName"),
            file=MUSIC / song.get("url"),
            colour=COLOURS[lifestyle],
        )
        for turn in turns
        for lifestyle, song in turn
    ]


@cache
def milliseconds_of(mp3):
    """Counts the frames of an MPEG-1 Layer III file."""
    samples, rates = 1152, (44100, 48000, 32000)
    kilobits = (0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320)
    data, at, seconds = mp3.read_bytes(), 0, 0
    while data[at : at + 1] == b"\xff":
        flags = data[at + 2]
        length = samples / rates[flags >> 2 & 3]
        at += int(length * kilobits[flags >> 4] * 1000 / 8) + (flags >> 1 & 1)
        seconds += length
    return round(seconds * 1000)


@cache
def draw_cover(title, colour):
    """Ripples that spread from a point of the title's choosing, as a PNG."""
    choice = zlib.crc32(title.encode())
    centre = (choice % COVER_SIDE, (choice >> 8) % COVER_SIDE)
    wavelength = 14 + (choice >> 16) % 24

    def pixel(*point):
        distance = math.dist(point, centre)
        light = math.exp(-distance / 90) * (0.62 + 0.38 * math.cos(math.tau * distance / wavelength))
        return bytes(round(level * light) for level in colour)

    def chunk(kind, content):
        return struct.pack(">I", len(content)) + kind + content + struct.pack(">I", zlib.crc32(kind + content))

    rows = b"".join(b"\0" + b"".join(pixel(x, y) for x in range(COVER_SIDE)) for y in range(COVER_SIDE))
    header = struct.pack(">II5B", COVER_SIDE, COVER_SIDE, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


class StreamingService(Service):
    name = "Streaming service"

    def __init__(self, address):
        super().__init__(address)
        self.client_id, self.client_secret = secrets.token_hex(16), secrets.token_hex(16)
        self.songs = read_songs()
        for number, song in enumerate(self.songs):
            self.routes["GET", f"/tracks/{number}/stream"] = partial(self.send_song, song)
            self.routes["GET", f"/tracks/{number}/cover.png"] = partial(self.send_cover, song)
        self.nonces = set()
        self.searches = []
        self.streamed = []

    def options(self):
        return {
            "streamingApi": self.address + "/",
            "streamingClientId": self.client_id,
            "streamingClientSecret": self.client_secret,
        }

    def report(self):
        return {"searches": self.searches, "streamed": self.streamed}

    def check_signature(self, request, fields, names):
        """`fields` must be exactly those `names` and their signature."""
        given = fields.pop("oauth_signature", "")
        require(set(fields) == names, f"The signed fields are {sorted(fields)}")
        require(fields["oauth_consumer_key"] == self.client_id, "The client is unknown", 401)
        require(fields["oauth_signature_method"] == "HMAC-SHA1", "Only HMAC-SHA1 is offered")
        stamp, nonce = fields["oauth_timestamp"], fields["oauth_nonce"]
        require(stamp.isdecimal() and abs(int(stamp) - time.time()) < CLOCK_SKEW, "The request is stale", 401)
        require(len(nonce) == NONCE_LENGTH and nonce not in self.nonces, "The nonce is not a fresh one", 401)
        self.nonces.add(nonce)

        base = signature.signature_base_string(
            request.method, signature.base_string_uri(request.url), signature.normalize_parameters(fields.items())
        )
        client = SimpleNamespace(client_secret=self.client_secret, resource_owner_secret=None)
        expected = signature.sign_hmac_sha1_with_client(base, client)
        require(hmac.compare_digest(given.encode(), expected.encode()), "The signature is wrong", 401)

    @route("POST", "/oauth/request_token")
    def grant_token(self, request):
        require(request.headers.get_content_type() == "application/x-www-form-urlencoded", "The body is not a form")
        form = dict(parse_qsl(request.body.decode()))
        require((form.get("oauth_version"), form.get("oauth_callback")) == ("1.0", "oob"), "Only OAuth 1.0, oob")
        self.check_signature(request, form, SIGNED | {"oauth_version", "oauth_callback"})
        token = {"oauth_token": secrets.token_hex(), "oauth_token_secret": secrets.token_hex()}
        return Reply(urlencode({**token, "oauth_callback_confirmed": "true"}).encode())

    @route("GET", "/tracks.json")
    def list_tracks(self, request):
        fields = dict(request.query)
        # The service leaves these two out of the signature.
        order, text = fields.pop("order", None), fields.pop("q", "")
        self.check_signature(request, fields, SIGNED)
        require(order == (None if text else "hotness"), "Tracks are either searched for or ordered by hotness")
        if text:
            self.searches.append(text)

        return json_reply(
            [
                {
                    "id": number,
                    "title": song.title,
                    "user": {"username": song.artist},
                    "duration": milliseconds_of(song.file),
                    "stream_url": f"{self.address}/tracks/{number}/stream",
                    "artwork_url": f"{self.address}/tracks/{number}/cover.png",
                }
                for number, song in enumerate(self.songs)
                if text.casefold() in f"{song.title} {song.artist}".casefold()
            ]
        )

    def send_cover(self, song, _request):
        return Reply(draw_cover(song.title, song.colour), "image/png")

    def send_song(self, song, request):
        require(request.query.get("client_id") == self.client_id, "A stream needs the client id", 401)
        if self.streamed[-1:] != [song.title]:
            self.streamed.append(song.title)

        data = song.file.read_bytes()
        headers = {"Accept-Ranges": "bytes", "Cache-Control": "no-store"}
        wanted = re.fullmatch(r"bytes=(\d+)-(\d*)", request.headers.get("Range", ""))
        if not wanted:
            return Reply(data, "audio/mpeg", 200, headers)
        first, last = int(wanted[1]), min(int(wanted[2] or len(data)), len(data) - 1)
        require(first <= last, "The range lies outside the song", 416)
        headers["Content-Range"] = f"bytes {first}-{last}/{len(data)}"
        return Reply(data[first : last + 1], "audio/mpeg", 206, headers)


if __name__ == "__main__":
    StreamingService.main()
