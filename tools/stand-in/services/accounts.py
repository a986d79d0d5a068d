import hashlib
import json
import re
import secrets


class Refusal(Exception):
    """An error answer of the back end."""

    def __init__(self, error, number, message, status=400, details=None):
        super().__init__(message)
        self.error, self.number, self.status, self.details = error, number, status, details


class Accounts:
    """The back end's players, their devices and their tickets, kept in a file across restarts."""

    def __init__(self, file):
        self._file = file
        self._players = json.loads(file.read_text()) if file.exists() else []

    def save(self):
        temporary = self._file.with_suffix(".tmp")
        temporary.write_text(json.dumps(self._players, indent=2))
        temporary.replace(self._file)

    def find(self, field, value):
        return next((player for player in self._players if value and player.get(field) == value), None)

    def holding(self, field, value):
        return next((player for player in self._players if value in player[field]), None)

    def create(self, device):
        player = {"id": secrets.token_hex(8).upper(), "devices": [device], "tickets": []}
        self._players.append(player)
        return player

    def issue_ticket(self, player):
        player["tickets"].append(secrets.token_urlsafe(32))
        return player["tickets"][-1]

    def register(self, player, name, email, password):
        if not (3 <= len(name) <= 20 and 6 <= len(password) <= 100 and re.fullmatch(r"[^@\s]+@[^@\s]+", email)):
            raise Refusal("InvalidParams", 1000, "Invalid input parameters")
        if "email" in player:
            raise Refusal("AccountAlreadyLinked", 1011, "User already linked to a different account")
        if self.find("email", email):
            raise Refusal("EmailAddressNotAvailable", 1006, "Email address not available")
        if self.find("name", name):
            raise Refusal("UsernameNotAvailable", 1009, "Username not available")
        player.update(name=name, email=email, password=_digest(player, password))

    def has_password(self, player, password):
        return secrets.compare_digest(player["password"], _digest(player, password))


def _digest(player, password):
    return hashlib.pbkdf2_hmac("sha256", password.encode(), player["id"].encode(), 10_000).hex()
