"""The one HTTPS server behind which the services stand."""

import io
import json
import os
import threading
import time
from dataclasses import dataclass, field
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qsl, unquote

PORTAL_PAGE = b"<!DOCTYPE html><html><body><h1>Sign in to this network</h1></body></html>"


@dataclass
class Request:
    method: str
    path: str        # decoded
    query: dict      # decoded
    headers: object  # names in any case
    body: bytes


@dataclass
class Response:
    status: int = 200
    body: object = b""  # bytes, or a file open for reading
    headers: dict = field(default_factory=dict)

    @staticmethod
    def json(value, status=200):
        return Response(status, json.dumps(value).encode(), {"Content-Type": "application/json"})


class WebServer(ThreadingHTTPServer):
    """Gives each request to the first service that answers it, and lists what it was asked in `requests`."""

    request_queue_size = 128

    def __init__(self, port, tls, faults):
        super().__init__(("127.0.0.1", port), _Handler)
        self.socket = tls.wrap_socket(self.socket, server_side=True, do_handshake_on_connect=False)
        self.address = f"127.0.0.1:{self.server_address[1]}"
        self.faults = faults
        self.requests = []
        self.services = []

    def start(self, services):
        self.services = services
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def answer(self, request):
        answers = (service.answer(request) for service in self.services)
        return next((answer for answer in answers if answer), Response(404))


class _Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def handle(self):
        try:
            super().handle()
        except OSError:
            pass  # Clients cancel transfers and refuse certificates; neither is our fault.

    def log_message(self, *_):
        pass

    def _serve(self):
        path, _, query = self.path.partition("?")
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        request = Request(self.command, unquote(path), dict(parse_qsl(query, True)), self.headers, body)
        record = {"method": request.method, "path": request.path, "status": 0}
        self.server.requests.append(record)

        request_line = f"{request.method} {request.path}"
        faults = self.server.faults.take(request_line)
        time.sleep(faults.get("delay", 0))
        if "drop" in faults or "outage" in faults:
            self.close_connection = True
            return
        response = _spoiled(faults) or self.server.answer(request)
        record["status"] = response.status
        self._send(response, faults, lambda: self.server.faults.holds(request_line, "outage"))

    do_GET = do_HEAD = do_PUT = do_POST = _serve

    def _send(self, response, faults, is_cut_off):
        with io.BytesIO(response.body) if isinstance(response.body, bytes) else response.body as body:
            size = body.seek(0, os.SEEK_END)
            body.seek(0)
            self.send_response(response.status)
            for name, value in {**response.headers, "Content-Length": size}.items():
                self.send_header(name, value)
            self.end_headers()
            if "cut" in faults:
                size //= 2
                self.close_connection = True
            if self.command != "HEAD":
                self._copy(body, size, faults.get("throttle"), is_cut_off)

    def _copy(self, body, size, rate, is_cut_off):
        step = max(1, int(rate / 20)) if rate else 1 << 18
        while chunk := body.read(min(step, size)):
            if is_cut_off():
                self.close_connection = True
                return
            size -= len(chunk)
            self.wfile.write(chunk)
            if rate:
                time.sleep(len(chunk) / rate)


def _spoiled(faults):
    if "status" in faults:
        return Response(int(faults["status"]))
    if "html" in faults:
        return Response(200, PORTAL_PAGE, {"Content-Type": "text/html"})
    if "empty" in faults:
        return Response(200)
    return None
