import base64
import os
import tempfile
import time
from email.utils import formatdate, parsedate_to_datetime
from xml.sax.saxutils import escape

from botocore.credentials import Credentials
from web import Response

from . import signature
from .service import Service

CONTENT_BUCKET = "content"
PUBLIC_BUCKET = "public"  # The content again, as a plain web server would give it.
PROBE_BUCKET = "movra"
PROBE_KEY = "MovraBooks/AppData/check.txt"
REGION = "stand-in-1"
CREDENTIALS = Credentials("STANDINACCESSKEY", "stand-in/secret+key")


class Store(Service):
    """A private S3 store with path-style addresses: a bucket is a folder, a key the path of a file in it."""

    def __init__(self, site):
        super().__init__(site)
        self._buckets = {name: site.state / "buckets" / name for name in (CONTENT_BUCKET, PROBE_BUCKET)}
        if site.options.content:
            self._buckets[CONTENT_BUCKET] = site.options.content.resolve()
        self._buckets[CONTENT_BUCKET].mkdir(parents=True, exist_ok=True)
        self._put(self._buckets[PROBE_BUCKET] / PROBE_KEY, b"ok\n")

    def installation(self):
        return {"store": {"region": REGION, "pathStyle": True}}

    def url_data(self):
        return {"AWSBucketNameS3": CONTENT_BUCKET, "AWSServiceUrlS3": self.site.address,
                "AWSAccessKeyS3": CREDENTIALS.access_key, "AWSSecretKeyS3": CREDENTIALS.secret_key}

    def answer(self, request):
        bucket, _, key = request.path[1:].partition("/")
        if bucket == PUBLIC_BUCKET and key and request.method == "GET":
            bucket = CONTENT_BUCKET
        elif code := signature.refusal(request, CREDENTIALS, REGION):
            return _error(403, code)
        folder = self._buckets.get(bucket)
        if folder is None:
            return _error(404, "NoSuchBucket")
        if not key and request.query.get("list-type") == "2":
            return self._list(bucket, folder, request.query)
        if {"", ".", ".."} & set(key.split("/")) or "\0" in key:
            return _error(404, "NoSuchKey")
        if request.method == "PUT":
            return self._put(folder / key, request.body)
        if request.method in ("GET", "HEAD"):
            return self._get(folder / key, request.headers)
        return _error(405, "MethodNotAllowed")

    def _get(self, file, headers):
        if not file.is_file():
            return _error(404, "NoSuchKey")
        modified = int(file.stat().st_mtime)
        stamp = {"Last-Modified": formatdate(modified, usegmt=True)}
        if (limit := _date(headers["If-Unmodified-Since"])) is not None and modified > limit:
            return _error(412, "PreconditionFailed")
        if (limit := _date(headers["If-Modified-Since"])) is not None and modified <= limit:
            return Response(304, headers=stamp)
        return Response(200, file.open("rb"), {**stamp, "Content-Type": "application/octet-stream"})

    def _put(self, file, data):
        file.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=file.parent, delete=False) as temporary:
            temporary.write(data)
        os.replace(temporary.name, file)
        return Response(200)

    def _list(self, bucket, folder, query):
        prefix = query.get("prefix", "")
        after = base64.b64decode(query.get("continuation-token", "")).decode()
        keys = (file.relative_to(folder).as_posix() for file in folder.rglob("*") if file.is_file())
        keys = sorted(key for key in keys if key.startswith(prefix) and key > after)
        page = keys[:self.site.options.page_size]
        truncated = len(page) < len(keys)

        parts = [_elements(Name=bucket, Prefix=prefix, KeyCount=len(page), IsTruncated=str(truncated).lower())]
        if truncated:
            parts.append(_elements(NextContinuationToken=base64.b64encode(page[-1].encode()).decode()))
        for key in page:
            facts = (folder / key).stat()
            modified = time.strftime("%Y-%m-%dT%H:%M:%S.000Z", time.gmtime(facts.st_mtime))
            parts.append(f"<Contents>{_elements(Key=key, LastModified=modified, Size=facts.st_size)}</Contents>")
        return _xml(200, '<ListBucketResult xmlns="http://s3.amazonaws.com/doc/2006-03-01/">'
                         f'{"".join(parts)}</ListBucketResult>')


def _date(text):
    """A date that cannot be read is no condition."""
    try:
        return parsedate_to_datetime(text).timestamp()
    except (TypeError, ValueError):
        return None


def _elements(**values):
    return "".join(f"<{name}>{escape(str(value))}</{name}>" for name, value in values.items())


def _xml(status, root):
    return Response(status, f'<?xml version="1.0" encoding="UTF-8"?>\n{root}'.encode(),
                    {"Content-Type": "application/xml"})


def _error(status, code):
    return _xml(status, f"<Error>{_elements(Code=code)}</Error>")
