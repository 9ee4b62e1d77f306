"""What the stand-ins for outside services share: routes, pages, and a way for a test to watch them and break them.

A stand-in listens on loopback and prints one line: the options, as JSON, that point Glimmora at it.

    POST /control  {"fail": {"/a/path": 500}}  those paths answer with that status from now on; 0 hangs up instead
    POST /control  {"delay": {"/a/path": 2.5}} those paths take that many seconds to answer
    GET  /control                              {"refused": [why, ...]} and whatever the service's `report` adds
"""

import argparse
import json
import time
from contextlib import suppress
from dataclasses import dataclass, field
from email.message import Message
from html import escape
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qsl, urlsplit

LARGEST_BODY = 32 << 20

STYLE = """
    * { box-sizing: border-box; }
    body { margin: 0; min-height: 100vh; display: grid; place-items: center; padding: 1.5rem; color: #1d2127;
           background: #f1f2f4; font: 1rem/1.5 system-ui, sans-serif; }
    main { width: min(100%, 24rem); padding: 2rem; background: #fff; border-radius: 12px;
           box-shadow: 0 1px 2px #0000001a, 0 8px 28px #00000014; overflow-wrap: anywhere; }
    main:has(figure) { width: min(100%, 54rem); }
    header { color: #6b7280; font-size: .72rem; font-weight: 600; letter-spacing: .12em; text-transform: uppercase; }
    h1 { margin: .4rem 0 1rem; font-size: 1.45rem; line-height: 1.25; }
    p, ul, figcaption { color: #4b5260; }
    ul { padding-left: 1.2rem; }
    a { color: inherit; }
    form { display: flex; gap: .6rem; margin-top: 1.6rem; }
    button { flex: 1; min-height: 2.8rem; color: inherit; background: #e7e9ed; border: 0; border-radius: 8px;
             font: inherit; font-weight: 600; cursor: pointer; }
    button:first-of-type { order: 1; color: #fff; background: #1d2127; }
    figure { margin: 1.4rem 0 0; }
    img { display: block; max-width: 100%; max-height: 70vh; margin-bottom: .5rem; border-radius: 8px; }
"""


@dataclass
class Request:
    path: str
    query: dict[str, str]
    headers: Message
    body: bytes
    method: str
    url: str


@dataclass
class Reply:
    body: bytes = b""
    type: str = "text/plain"
    status: int = 200
    headers: dict[str, str] = field(default_factory=dict)


class Refusal(Exception):
    """The request is not what the real service would accept."""

    def __init__(self, why, status=400):
        super().__init__(why)
        self.status = status


def require(condition, why, status=400):
    if not condition:
        raise Refusal(why, status)


def json_reply(value, status=200):
    return Reply(json.dumps(value).encode(), "application/json", status)


def route(method, path):
    """Marks a method of a service that takes a Request and gives a Reply."""

    def mark(handler):
        handler.route = (method, path)
        return handler

    return mark


class Service:
    """A subclass has a `name`, routes and `options`; its module ends with `Subclass.main()`."""

    name = ""

    def __init__(self, address):
        self.address = address
        self.failures = {}
        self.delays = {}
        self.refused = []
        methods = (getattr(self, name) for name in dir(self))
        self.routes = {method.route: method for method in methods if hasattr(method, "route")}

    def options(self):
        raise NotImplementedError

    def report(self):
        return {}

    def page(self, title, content):
        """`content` is HTML."""
        html = f"""<!doctype html><html lang="en"><meta charset="utf-8">
            <meta name="viewport" content="width=device-width, initial-scale=1"><link rel="icon" href="data:,">
            <title>{escape(title)}</title><style>{STYLE}</style>
            <main><header>{self.name} stand-in</header><h1>{escape(title)}</h1>{content}</main></html>"""
        return Reply(html.encode(), "text/html; charset=utf-8")

    @route("GET", "/control")
    def show_state(self, _request):
        return json_reply({"refused": self.refused, **self.report()})

    @route("POST", "/control")
    def set_failures(self, request):
        wishes = json.loads(request.body)
        self.failures, self.delays = wishes.get("fail", {}), wishes.get("delay", {})
        return Reply(status=204)

    def answer(self, request):
        """None means hanging up."""
        if request.method == "OPTIONS":
            return Reply(status=204, headers={"Access-Control-Allow-Headers": "Authorization, Content-Type, Range"})
        time.sleep(self.delays.get(request.path, 0))
        if (status := self.failures.get(request.path)) is not None:
            return json_reply({"error": {"message": "Told to fail"}}, status) if status else None
        try:
            handler = self.routes.get((request.method, request.path))
            require(handler, f"There is no {request.method} {request.path}", 404)
            return handler(request)
        except Refusal as refusal:
            self.refused.append(str(refusal))
            return json_reply({"error": {"message": str(refusal)}}, refusal.status)

    @classmethod
    def main(cls):
        parser = argparse.ArgumentParser(description=f"{cls.name} stand-in")
        parser.add_argument("--port", type=int, default=0, help="0 takes a free one")
        server = ThreadingHTTPServer(("127.0.0.1", parser.parse_args().port), Handler)
        server.service = cls(f"http://127.0.0.1:{server.server_port}")
        print(json.dumps(server.service.options()), flush=True)
        with suppress(KeyboardInterrupt):
            server.serve_forever()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def serve(self):
        service = self.server.service
        target = urlsplit(self.path)
        body = self.rfile.read(min(int(self.headers.get("Content-Length", 0)), LARGEST_BODY))
        query = dict(parse_qsl(target.query))
        reply = service.answer(Request(target.path, query, self.headers, body, self.command, service.address + self.path))
        self.close_connection = True
        if reply is None:
            return

        self.send_response(reply.status)
        usual = {"Content-Type": reply.type, "Content-Length": len(reply.body), "Access-Control-Allow-Origin": "*"}
        for name, value in {**usual, "Connection": "close", **reply.headers}.items():
            self.send_header(name, value)
        with suppress(ConnectionError):
            self.end_headers()
            self.wfile.write(reply.body)

    do_GET = do_POST = do_OPTIONS = serve

    def log_message(self, *_):
        """An address may hold a secret."""
