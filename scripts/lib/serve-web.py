#!/usr/bin/env python3
"""Serves the built web page (build-web/site) on 127.0.0.1.

A file is sent gzip-encoded from its precompressed FILE.gz beside it when the browser accepts
gzip, as a production server would send it; .wasm goes out as application/wasm, which
streaming compilation requires.

    serve-web.py SITE_DIR [PORT]     (PORT 0: any free port; the first line names it)
"""
import http.server
import os
import sys

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
         ".data": "application/octet-stream"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return
        packed = path + ".gz"
        gzip_ok = "gzip" in self.headers.get("Accept-Encoding", "")
        use_packed = gzip_ok and os.path.isfile(packed) and \
            os.path.getmtime(packed) >= os.path.getmtime(path)
        body_path = packed if use_packed else path
        with open(body_path, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        if use_packed:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        # A new build must reach the next reload.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):
        pass


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    os.chdir(site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    print(f"serving {site} on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
