#!/usr/bin/python3
"""Serves the browser build on 127.0.0.1 (or --bind ADDR for a phone on the same network).

usage: serve.py DIR PORT [--bind ADDR]
"""
import argparse
import functools
import http.server
import pathlib
import sys


class GameFiles(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript", ".html": "text/html; charset=utf-8"}

    def end_headers(self):
        # A rebuilt game is fetched again rather than mixed with an old one from the cache.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main() -> None:
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("dir")
    p.add_argument("port", type=int)
    p.add_argument("--bind", default="127.0.0.1")
    a = p.parse_args()
    root = pathlib.Path(a.dir)
    if not (root / "index.html").is_file():
        sys.exit(f"serve: {root}/index.html is missing; build with tools/web.sh first")
    if not 1 <= a.port <= 65535:
        sys.exit(f"serve: port {a.port} is not between 1 and 65535")
    handler = functools.partial(GameFiles, directory=str(root))
    try:
        server = http.server.ThreadingHTTPServer((a.bind, a.port), handler)
    except OSError as e:
        sys.exit(f"serve: cannot listen on {a.bind}:{a.port} ({e.strerror})")
    print(f"serving {root} on http://{a.bind}:{a.port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
