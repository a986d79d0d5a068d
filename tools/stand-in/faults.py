"""The switches that slow down or spoil answers."""

import threading
from dataclasses import dataclass


@dataclass
class Fault:
    """Applies to requests whose "METHOD path" holds `match`, `times` times (for ever when negative)."""

    KINDS = (
        "status",    # answer with the HTTP status `value`
        "html",      # answer 200 with a web page, as a captive portal does
        "empty",     # answer 200 with no body
        "cut",       # send half of the body, then close
        "drop",      # close without an answer
        "outage",    # drop, and also cut the answers that are under way
        "stall",     # hold the answer back until the faults are cleared
        "delay",     # wait `value` seconds first
        "throttle",  # send `value` bytes a second
    )

    match: str
    kind: str
    value: float = 0
    times: int = -1

    def __post_init__(self):
        if self.kind not in self.KINDS:
            raise ValueError(f"unknown fault {self.kind}")

    @staticmethod
    def parse(text):
        match, _, rest = text.rpartition("=")
        kind, _, value = rest.partition(":")
        return Fault(match, kind, float(value or 0))


class Faults:
    def __init__(self, faults):
        self._faults = list(faults)
        self._changed = threading.Condition()
        self._generation = 0

    def add(self, match, kind, value=0, times=-1):
        with self._changed:
            self._faults.append(Fault(match, kind, value, times))

    def clear(self):
        with self._changed:
            self._faults.clear()
            self._generation += 1
            self._changed.notify_all()

    def holds(self, request_line, kind):
        """Whether a fault of that kind applies to this request, without using up one of its times."""
        with self._changed:
            return any(fault.kind == kind and fault.times and fault.match in request_line for fault in self._faults)

    def take(self, request_line):
        """Waits out a stall, and gives the value of each kind of fault that applies to this request."""
        with self._changed:
            found = [fault for fault in self._faults if fault.times and fault.match in request_line]
            for fault in found:
                fault.times -= 1
            if any(fault.kind == "stall" for fault in found):
                generation = self._generation
                self._changed.wait_for(lambda: self._generation != generation)
            return {fault.kind: fault.value for fault in found}
