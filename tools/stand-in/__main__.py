"""Stand-ins for the outside services of Movra, on 127.0.0.1. See docs/deployment.md."""

import argparse
import json
import signal
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from certificates import Certificates
from faults import Fault, Faults
from services import SERVICES
from services.service import Site
from web import WebServer


def parse_arguments():
    parser = argparse.ArgumentParser(prog="stand-in", description=__doc__)
    parser.add_argument("state", type=Path, help="folder for the CA, installation.json, accounts and mail")
    parser.add_argument("--content", type=Path, help="folder served as the content bucket (STATE/buckets/content)")
    parser.add_argument("--port", type=int, default=0, help="HTTPS port (any free one)")
    parser.add_argument("--mail-port", type=int, default=0, help="SMTP port (any free one)")
    parser.add_argument("--page-size", type=int, default=1000, help="objects in one page of a listing")
    parser.add_argument("--delay", type=float, metavar="SECONDS", help="wait before every answer")
    parser.add_argument("--throttle", type=int, metavar="BYTES", help="send no more than this in a second")
    parser.add_argument("--fault", action="append", default=[], type=Fault.parse, metavar="TEXT=KIND[:VALUE]",
                        help="spoil the requests whose 'METHOD path' holds TEXT; kinds: " + ", ".join(Fault.KINDS))
    parser.add_argument("--commands", action="store_true",
                        help="answer one JSON command a line on standard input, and end with it")
    return parser.parse_args()


def faults_from(options):
    faults = Faults(options.fault)
    for kind in ("delay", "throttle"):
        if getattr(options, kind):
            faults.add("", kind, getattr(options, kind))
    return faults


def answer_commands(commands):
    for line in sys.stdin:
        arguments = json.loads(line)
        print(json.dumps({"result": commands[arguments.pop("command")](**arguments)}), flush=True)


def main():
    options = parse_arguments()
    options.state = options.state.resolve()
    options.state.mkdir(parents=True, exist_ok=True)

    certificates = Certificates(options.state)
    faults = faults_from(options)
    server = WebServer(options.port, certificates.context, faults)
    site = Site(options, server.address, certificates.context)
    site.services = [service(site) for service in SERVICES]
    server.start(site.services)

    installation = {"caFile": str(certificates.ca_file), "assumeReachable": True}
    commands = {"fault": faults.add, "clear_faults": faults.clear,
                "requests": lambda: list(server.requests), "clear_requests": server.requests.clear}
    for service in site.services:
        installation.update(service.installation())
        commands.update(service.commands())
    (options.state / "installation.json").write_text(json.dumps(installation, indent=2) + "\n")
    print(json.dumps({"address": server.address, "installation": installation, "urlData": site.url_data()}), flush=True)

    if options.commands:
        answer_commands(commands)
    else:
        signal.signal(signal.SIGINT, signal.SIG_DFL)
        signal.pause()


main()
