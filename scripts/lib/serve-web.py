#!/usr/bin/env python3
"""Serves the built web site (build-web/site) on 127.0.0.1.

A file is sent brotli- or gzip-encoded from its precompressed FILE.br or FILE.gz beside it,
whichever the browser accepts (brotli first), as a production server would send it; .wasm
goes out as application/wasm, which streaming compilation requires. Every answer carries an
ETag, and a request that names the one the browser has gets 304 with no body. A file whose
name holds a content hash (index.0123456789ab.js) never changes, so the browser may keep it
for a year without asking; the page and the service worker are asked for again each time.

    serve-web.py SITE_DIR [PORT] [--log]   (PORT 0: any free port; the first line names it)

With --log, a line "served PATH STATUS BYTES" for each answer, BYTES as sent on the wire
(status line, headers and body).
"""
import hashlib
import http.server
import os
import re
import sys

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
         ".pack": "application/octet-stream", ".webmanifest": "application/manifest+json",
         ".png": "image/png", ".json": "application/json"}
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
FOREVER = "public, max-age=31536000, immutable"


# The encodings a file may be kept in beside it, the one preferred first.
PACKED = {"br": ".br", "gzip": ".gz"}


def packed_encoding(path, accepted):
    """The encoding of the fresh packed file beside `path` that the browser takes, or None."""
    offered = {e.split(";")[0].strip() for e in accepted.split(",")}
    for encoding, ext in PACKED.items():
        packed = path + ext
        if encoding in offered and os.path.isfile(packed) and \
                os.path.getmtime(packed) >= os.path.getmtime(path):
            return encoding
    return None


class Handler(http.server.SimpleHTTPRequestHandler):
    # Kept-alive connections: a phone on a slow line pays each new one in round trips.
    protocol_version = "HTTP/1.1"
    log_requests = False

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            self.note(404, 0)
            return
        encoding = packed_encoding(path, self.headers.get("Accept-Encoding", ""))
        with open(path + PACKED[encoding] if encoding else path, "rb") as f:
            body = f.read()
        # The tag names these bytes, so the packed and the plain answers differ.
        tag = '"' + hashlib.sha256(body).hexdigest()[:20] + \
            ("-" + PACKED[encoding][1:] if encoding else "") + '"'
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_common_headers(path, tag)
            self.end_headers()
            self.note(304, 0)
            return
        self.send_response(200)
        self.send_common_headers(path, tag)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1],
                                                   "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if with_body:
            self.wfile.write(body)
        self.note(200, len(body) if with_body else 0)

    def send_common_headers(self, path, tag):
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        # A new page or worker must reach the next start; a hashed name is its content.
        hashed = HASHED.search(os.path.basename(path))
        self.send_header("Cache-Control", FOREVER if hashed else "no-cache")

    def end_headers(self):
        self.header_bytes = sum(len(line) for line in getattr(self, "_headers_buffer", [])) + 2
        super().end_headers()

    def note(self, status, length):
        if self.log_requests:
            sent = length + getattr(self, "header_bytes", 0)
            print(f"served {self.path} {status} {sent}", flush=True)

    def log_message(self, format, *args):
        pass


def main():
    args = [a for a in sys.argv[1:] if a != "--log"]
    Handler.log_requests = "--log" in sys.argv[1:]
    site = args[0]
    port = int(args[1]) if len(args) > 1 else 8080
    os.chdir(site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    print(f"serving {site} on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
