import json
import threading
from http import HTTPStatus
from pathlib import Path

from web import Response

from .accounts import Accounts, Refusal
from .service import Service

TITLE_ID = "5741D"
PREFIX = "/Client/"
DEFAULT_TITLE_DATA = Path(__file__).parent.parent / "title-data.json"
PROFILE = {"Locations": [{"CountryCode": "KZ"}]}
# Flags that the API marks as required: a request that has the member must spell out every one of them.
ACCOUNT_FLAGS = ["Get" + part for part in (
    "CharacterInventories", "CharacterList", "PlayerProfile", "PlayerStatistics", "TitleData", "UserAccountInfo",
    "UserData", "UserInventory", "UserReadOnlyData", "UserVirtualCurrency")]
PROFILE_FLAGS = ["Show" + part for part in (
    "AvatarUrl", "BannedUntil", "CampaignAttributions", "ContactEmailAddresses", "Created", "DisplayName",
    "ExperimentVariants", "LastLogin", "LinkedAccounts", "Locations", "Memberships", "Origination",
    "PushNotificationRegistrations", "Statistics", "Tags", "TotalValueToDateInUsd", "ValuesToDate")]


class BackEnd(Service):
    """The operations of PlayFab's Client API that Movra uses.

    Title data is title-data.json beside the program, overlaid at each request by the file of that name in the state
    folder. A value that is not a text is served as its JSON text; null removes an entry.
    """

    def __init__(self, site):
        super().__init__(site)
        self._lock = threading.Lock()
        self._accounts = Accounts(site.state / "accounts.json")
        self._overlay = site.state / "title-data.json"
        self._events = []
        self._recoveries = []
        self._open = {"LoginWithCustomID": self._login_device, "LoginWithEmailAddress": self._login_email,
                      "LoginWithPlayFab": self._login_name, "SendAccountRecoveryEmail": self._recover}
        self._signed_in = {"GetTitleData": self._title_data, "GetPlayerProfile": self._profile,
                           "LinkCustomID": self._link, "UnlinkCustomID": self._unlink,
                           "AddUsernamePassword": self._register, "WritePlayerEvent": self._write_event}

    def installation(self):
        return {"backEnd": {"url": self.site.url, "titleId": TITLE_ID}}

    def url_data(self):
        return {"KelvoryAndroidAppUrl": "https://apps.stand-in.test/movra-join"}

    def commands(self):
        return {"events": lambda: list(self._events), "recoveries": lambda: list(self._recoveries),
                "set_title_data": self._set_title_data}

    def answer(self, request):
        if request.method != "POST" or not request.path.startswith(PREFIX):
            return None
        try:
            with self._lock:
                data = self._run(request.path[len(PREFIX):], request)
                self._accounts.save()
            return Response.json({"code": 200, "status": "OK", "data": data})
        except Refusal as refusal:
            answer = {"code": refusal.status, "status": HTTPStatus(refusal.status).phrase.replace(" ", ""),
                      "error": refusal.error, "errorCode": refusal.number, "errorMessage": str(refusal)}
            if refusal.details:
                answer["errorDetails"] = refusal.details
            return Response.json(answer, refusal.status)

    def _run(self, operation, request):
        try:
            fields = json.loads(request.body)
            if operation in self._open:
                if fields["TitleId"] != TITLE_ID:
                    raise Refusal("InvalidTitleId", 1004, "Invalid title id")
                return self._open[operation](fields)
            if operation not in self._signed_in:
                raise Refusal("APINotFound", 1218, "No such API", 404)
            player = self._accounts.holding("tickets", request.headers["X-Authorization"])
            if not player:
                raise Refusal("NotAuthenticated", 1074, "Missing or invalid X-Authorization HTTP header", 401)
            return self._signed_in[operation](player, fields)
        except (KeyError, TypeError, ValueError):
            raise Refusal("InvalidParams", 1000, "Invalid input parameters") from None

    def _login_device(self, fields):
        player = self._accounts.holding("devices", fields["CustomId"])
        if not player and fields.get("CreateAccount"):
            player = self._accounts.create(fields["CustomId"])
        return self._logged_in(_existing(player), fields)

    def _login_email(self, fields):
        return self._login_user(self._accounts.find("email", fields["Email"]), fields,
                                Refusal("InvalidEmailOrPassword", 1142, "Invalid email address or password"))

    def _login_name(self, fields):
        return self._login_user(self._accounts.find("name", fields["Username"]), fields,
                                Refusal("InvalidUsernameOrPassword", 1003, "Invalid username or password"))

    def _login_user(self, player, fields, wrong_password):
        if not self._accounts.has_password(_existing(player), fields["Password"]):
            raise wrong_password
        return self._logged_in(player, fields)

    def _logged_in(self, player, fields):
        asked = _flags(fields, "InfoRequestParameters", ACCOUNT_FLAGS)
        payload = {}
        if asked.get("GetUserAccountInfo"):
            payload["AccountInfo"] = {"PlayFabId": player["id"], "PrivateInfo": {}}
            if "email" in player:
                payload["AccountInfo"].update(Username=player["name"], PrivateInfo={"Email": player["email"]})
        if asked.get("GetPlayerProfile"):
            payload.update(self._profile(player, asked))
        return {"SessionTicket": self._accounts.issue_ticket(player), "PlayFabId": player["id"],
                "InfoResultPayload": payload}

    def _recover(self, fields):
        self._recoveries.append(_existing(self._accounts.find("email", fields["Email"]))["email"])
        return {}

    def _profile(self, player, fields):
        shown = PROFILE if _flags(fields, "ProfileConstraints", PROFILE_FLAGS).get("ShowLocations") else {}
        return {"PlayerProfile": {"PlayerId": player["id"], **shown}}

    def _link(self, player, fields):
        owner = self._accounts.holding("devices", fields["CustomId"])
        if owner is None:
            player["devices"].append(fields["CustomId"])
        elif owner is not player:
            raise Refusal("LinkedIdentifierAlreadyClaimed", 1184, "The custom id is linked to another account")
        return {}

    def _unlink(self, player, fields):
        if fields["CustomId"] not in player["devices"]:
            raise Refusal("CustomIdNotLinked", 1185, "The custom id is not linked to this account")
        player["devices"].remove(fields["CustomId"])
        return {}

    def _register(self, player, fields):
        self._accounts.register(player, fields["Username"], fields["Email"], fields["Password"])
        return {"Username": fields["Username"]}

    def _write_event(self, _player, fields):
        self._events.append({"name": fields["EventName"], "details": fields.get("Body", {})})
        return {"EventId": f"{len(self._events):032x}"}

    def _title_data(self, _player, _fields):
        table = {"urlData": self.site.url_data(), **_read(DEFAULT_TITLE_DATA), **_read(self._overlay)}
        texts = {key: value if isinstance(value, str) else json.dumps(value, ensure_ascii=False)
                 for key, value in table.items() if value is not None}
        return {"Data": {key: text.replace("${url}", self.site.url) for key, text in texts.items()}}

    def _set_title_data(self, key, value):
        with self._lock:
            self._overlay.write_text(json.dumps({**_read(self._overlay), key: value}, indent=2))


def _flags(fields, name, required):
    """The optional member `name` of a request, refused when it leaves out one of its flags."""
    member = fields.get(name, {})
    if not isinstance(member, dict):
        raise TypeError(name)
    missing = [flag for flag in required if not isinstance(member.get(flag), bool)]
    if member and missing:
        raise Refusal("InvalidParams", 1000, "Invalid input parameters",
                      details={f"{name}.{flag}": [f"The {flag} field is required."] for flag in missing})
    return member


def _existing(player):
    if not player:
        raise Refusal("AccountNotFound", 1001, "User not found")
    return player


def _read(file):
    return json.loads(file.read_bytes()) if file.exists() else {}
