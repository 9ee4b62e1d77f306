"""A stand-in for the social network: a login for one user, photo posts, an album and the share page.

It refuses whatever is not as it should be, and keeps everything in memory. See standin.py for how to make it fail.
"""

import secrets
from email.parser import BytesParser
from email.policy import HTTP
from html import escape
from urllib.parse import parse_qsl, urlencode, urlsplit

from standin import Reply, Service, json_reply, require, route

APP_ID = "stand-in"
PERMISSIONS = {"publish_stream": "post on your behalf", "user_photos": "see your albums"}
ALBUM = "Tarvex Glimmora photos"
SHORTEST_STATE = 16


def form_parts(request):
    content_type = request.headers.get("Content-Type", "")
    require(content_type.startswith("multipart/form-data"), "A photo is posted as multipart/form-data")
    form = BytesParser(policy=HTTP).parsebytes(f"Content-Type: {content_type}\r\n\r\n".encode() + request.body)
    require(not form.defects, "The form is malformed")
    return {part.get_param("name", header="Content-Disposition"): part for part in form.iter_parts()}


class SocialNetwork(Service):
    name = "Social network"

    def __init__(self, address):
        super().__init__(address)
        self.logins = {}
        self.tokens = set()
        self.photos = []

    def options(self):
        return {"socialSite": self.address, "socialApi": self.address, "socialAppId": APP_ID}

    def report(self):
        return {"photos": [{"message": message, "fileName": name} for message, name, _ in self.photos]}

    def check_token(self, request):
        scheme, _, token = request.headers.get("Authorization", "").partition(" ")
        require(scheme == "Bearer" and token in self.tokens, "The token is missing or unknown", 401)
        require(token not in request.url, "The token has been put in an address")

    @route("GET", "/dialog/oauth")
    def ask_user(self, request):
        query = request.query
        require(query.get("client_id") == APP_ID, "The application is unknown")
        require(query.get("response_type") == "token", "Only the implicit grant is offered")
        require(query.get("scope", "").split(",") == list(PERMISSIONS), "The permissions are not the expected ones")
        require(len(query.get("state", "")) >= SHORTEST_STATE, "The state could be guessed")
        redirect = urlsplit(query.get("redirect_uri", ""))
        require(redirect.hostname in ("127.0.0.1", "localhost"), "A login returns to this machine only")

        ticket = secrets.token_urlsafe()
        self.logins[ticket] = (redirect.geturl(), query["state"])
        wishes = "".join(f"<li>{wish}</li>" for wish in PERMISSIONS.values())
        return self.page(
            "Log in to Glimmora",
            f"""<p>Glimmora would like to:</p><ul>{wishes}</ul>
            <p>No account is needed, and nothing leaves this machine.</p>
            <form method="post" action="/dialog/oauth"><input type="hidden" name="ticket" value="{ticket}">
            <button name="choice" value="allow">Allow</button><button name="choice" value="deny">Not now</button>
            </form>""",
        )

    @route("POST", "/dialog/oauth")
    def return_to_program(self, request):
        form = dict(parse_qsl(request.body.decode()))
        require(form.get("ticket") in self.logins, "That login has ended")
        redirect, state = self.logins.pop(form["ticket"])
        answer = {"error": "access_denied"}
        if form.get("choice") == "allow":
            answer = {"access_token": secrets.token_urlsafe(), "token_type": "bearer"}
            self.tokens.add(answer["access_token"])
        return Reply(status=303, headers={"Location": f"{redirect}#{urlencode({**answer, 'state': state})}"})

    @route("POST", "/me/photos")
    def take_photo(self, request):
        self.check_token(request)
        parts = form_parts(request)
        require(set(parts) == {"message", "fileName", "image"}, "A post has a message, a file name and an image")
        message, name, image = (parts[key].get_payload(decode=True) for key in ("message", "fileName", "image"))
        require(parts["image"].get_filename(), "The image is not sent as a file")
        require(image.startswith(b"\xff\xd8\xff") and image.endswith(b"\xff\xd9"), "The image is not a whole JPEG")
        self.photos.append((message.decode(), name.decode(), image))
        return json_reply({"id": str(len(self.photos))})

    @route("GET", "/me/albums")
    def list_albums(self, request):
        self.check_token(request)
        albums = {"Holidays": "/holidays", ALBUM: "/album"}
        return json_reply({"data": [{"name": name, "link": self.address + path} for name, path in albums.items()]})

    @route("GET", "/album")
    def show_album(self, _request):
        figures = [
            f'<figure><img src="/photo?id={number}" alt=""><figcaption>{escape(message)}</figcaption></figure>'
            for number, (message, _, _) in enumerate(self.photos, 1)
        ]
        return self.page(ALBUM, "".join(reversed(figures)) or "<p>Nothing has been posted yet.</p>")

    @route("GET", "/photo")
    def show_photo(self, request):
        number = request.query.get("id", "")
        require(number.isdecimal() and 1 <= int(number) <= len(self.photos), "There is no such photo", 404)
        return Reply(self.photos[int(number) - 1][2], "image/jpeg")

    @route("GET", "/sharer.php")
    def show_link(self, request):
        link = request.query.get("u", "")
        require(urlsplit(link).scheme in ("http", "https"), "Only a web address can be shared")
        return self.page("Share a link", f'<p><a href="{escape(link)}" target="_blank">{escape(link)}</a></p>')


if __name__ == "__main__":
    SocialNetwork.main()
