from web import Response

from .service import Service


class Location(Service):
    """Tells a caller its public address, and where that is. The address is one reserved for documentation."""

    ADDRESS = "203.0.113.7"

    def __init__(self, site):
        super().__init__(site)
        self._address_answer = self.ADDRESS + "\n"
        self._place = {"country_name": "Kazakhstan", "city": "Almaty"}

    def answer(self, request):
        if request.path == "/my-address":
            return Response(200, self._address_answer.encode(), {"Content-Type": "text/plain"})
        if request.path == f"/locate/{self.ADDRESS}/json/":
            return Response.json({"ip": self.ADDRESS, **self._place})
        return None

    def installation(self):
        return {"location": {"addressUrl": self.site.url + "/my-address", "geolocationUrl": self.site.url + "/locate"}}

    def commands(self):
        return {"set_address_answer": self._set_address_answer, "set_place": self._place.update}

    def _set_address_answer(self, text):
        self._address_answer = text
