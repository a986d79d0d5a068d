"""The three speech services. Each checks its key and the form of its request, and espeak-ng gives it a voice."""

import base64
import json
import secrets
import subprocess
from urllib.parse import parse_qsl
from xml.etree import ElementTree

from web import Response

from .service import Service

SSML = "{http://www.w3.org/2001/10/synthesis}"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def speak(text, language):
    """The text as Ogg Opus."""
    wave = subprocess.run(["espeak-ng", "-v", language[:2], "--stdin", "--stdout"],
                          input=text.encode(), capture_output=True, check=True).stdout
    return subprocess.run(["opusenc", "--quiet", "--ignorelength", "--comp", "0", "--bitrate", "24", "-", "-"],
                          input=wave, capture_output=True, check=True).stdout


def expect(condition):
    if not condition:
        raise ValueError("malformed request")


class Speech(Service):
    def __init__(self, site):
        super().__init__(site)
        # The "+" and "&" show whether a client encodes its key.
        self._keys = {name: "k+&" + secrets.token_hex(8) for name in ("YandexAuthToken", "GoogleAuthToken", "AzureSubKey")}
        self._token = secrets.token_hex(16)
        self._accepted = []
        self._endpoints = {
            "/speech/v1/tts:synthesize": ("yandexUrl", self._yandex),
            "/v1/text:synthesize": ("googleUrl", self._google),
            "/sts/v1.0/issuetoken": ("azureTokenUrl", self._azure_token),
            "/cognitiveservices/v1": ("azureUrl", self._azure),
        }

    def answer(self, request):
        if request.method != "POST" or request.path not in self._endpoints:
            return None
        try:
            response = self._endpoints[request.path][1](request)
        except (KeyError, ValueError, AttributeError, ElementTree.ParseError, subprocess.CalledProcessError):
            return Response(400, b"Bad request")
        if response is None:
            return Response(401, b"Access denied")
        if request.body:
            self._accepted.append(request.body.decode())
        return response

    def _yandex(self, request):
        if request.headers["Authorization"] != "Api-Key " + self._keys["YandexAuthToken"]:
            return None
        form = dict(parse_qsl(request.body.decode()))
        expect(request.headers["Content-Type"] == "application/x-www-form-urlencoded")
        expect(form["format"] == "oggopus" and form["voice"])
        return Response(200, speak(form["text"], form["lang"]))

    def _google(self, request):
        if request.query.get("key") != self._keys["GoogleAuthToken"]:
            return None
        body = json.loads(request.body)
        source = body["input"]
        expect(len(source) == 1 and body["audioConfig"]["audioEncoding"] == "OGG_OPUS")
        text = source["text"] if "text" in source else ", ".join(ElementTree.fromstring(source["ssml"]).itertext())
        return Response.json({"audioContent": base64.b64encode(speak(text, body["voice"]["languageCode"])).decode()})

    def _azure_token(self, request):
        if request.headers["Ocp-Apim-Subscription-Key"] != self._keys["AzureSubKey"]:
            return None
        return Response(200, self._token.encode())

    def _azure(self, request):
        if request.headers["Authorization"] != self._token:
            return None
        expect(request.headers["X-Microsoft-OutputFormat"] == "ogg-24khz-16bit-mono-opus")
        document = ElementTree.fromstring(request.body)
        prosody = document.find(f"{SSML}voice/{SSML}prosody")
        return Response(200, speak(", ".join(prosody.itertext()), document.attrib[XML_LANG]))

    def installation(self):
        return {"speech": {setting: self.site.url + path for path, (setting, _) in self._endpoints.items()}}

    def url_data(self):
        return self._keys

    def commands(self):
        return {"syntheses": lambda: list(self._accepted)}
