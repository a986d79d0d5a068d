"""To add a service, derive it from Service in a file of its own and name it here."""

from .backend import BackEnd
from .location import Location
from .mail import Mail
from .probe import Probe
from .speech import Speech
from .store import Store

# The store comes last: it takes every path that is left for a bucket and a key.
SERVICES = [Probe, BackEnd, Mail, Location, Speech, Store]
