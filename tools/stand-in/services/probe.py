from web import Response

from .service import Service


class Probe(Service):
    """The address that the connectivity check asks."""

    PATH = "/ping"

    def answer(self, request):
        return Response(200, b"ok") if request.path == self.PATH else None

    def installation(self):
        return {"pingUrl": self.site.url + self.PATH}
