"""Checks Signature Version 4 by having botocore sign the same request."""

import datetime
import hashlib
import hmac
import re
from urllib.parse import quote

from botocore.auth import SIGV4_TIMESTAMP, S3SigV4Auth, S3SigV4QueryAuth
from botocore.awsrequest import AWSRequest

AUTHORIZATION = re.compile(r"AWS4-HMAC-SHA256 Credential=(\S+?), ?SignedHeaders=(\S+?), ?Signature=(\w+)")
ALLOWED_SKEW = datetime.timedelta(minutes=15)


def refusal(request, credentials, region):
    """The store's error code when the request is not properly signed, else None."""
    query = dict(request.query)
    presigned = "X-Amz-Signature" in query
    try:
        if presigned:
            scope, names, given = query["X-Amz-Credential"], query["X-Amz-SignedHeaders"], query.pop("X-Amz-Signature")
            stamp, lifetime = query["X-Amz-Date"], datetime.timedelta(seconds=int(query["X-Amz-Expires"]))
        else:
            scope, names, given = AUTHORIZATION.fullmatch(request.headers["Authorization"]).groups()
            stamp, lifetime = request.headers["X-Amz-Date"], ALLOWED_SKEW
        age = datetime.datetime.utcnow() - datetime.datetime.strptime(stamp, SIGV4_TIMESTAMP)
    except (AttributeError, KeyError, TypeError, ValueError):
        return "AccessDenied"

    if not -ALLOWED_SKEW <= age <= lifetime:
        return "AccessDenied" if presigned else "RequestTimeTooSkewed"
    if not presigned and request.headers["X-Amz-Content-SHA256"] not in (
            "UNSIGNED-PAYLOAD", hashlib.sha256(request.body).hexdigest()):
        return "XAmzContentSHA256Mismatch"

    signer = (S3SigV4QueryAuth if presigned else S3SigV4Auth)(credentials, "s3", region)
    twin = AWSRequest(request.method, f"https://{request.headers['Host']}{quote(request.path)}", params=query,
                      headers={name: request.headers.get(name, "") for name in names.split(";")})
    twin.context["timestamp"] = stamp
    if scope != signer.scope(twin):
        return "InvalidAccessKeyId"
    expected = signer.signature(signer.string_to_sign(twin, signer.canonical_request(twin)), twin)
    return None if hmac.compare_digest(expected, given) else "SignatureDoesNotMatch"
