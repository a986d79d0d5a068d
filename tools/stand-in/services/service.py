class Site:
    """What the services share: the command line, the server's "host:port", its TLS context and each other."""

    def __init__(self, options, address, tls):
        self.options = options
        self.state = options.state
        self.address = address
        self.url = f"https://{address}"
        self.tls = tls
        self.services = []

    def url_data(self):
        return {name: value for service in self.services for name, value in service.url_data().items()}


class Service:
    """One outside service. Override what it needs."""

    def __init__(self, site):
        self.site = site

    def answer(self, request):
        """A Response, or None when the request is another service's. Called on many threads."""
        return None

    def installation(self):
        """Its members of installation.json."""
        return {}

    def url_data(self):
        """Its members of the title-data entry "urlData"."""
        return {}

    def commands(self):
        """What tests may ask it, by name; arguments and results are JSON values."""
        return {}
