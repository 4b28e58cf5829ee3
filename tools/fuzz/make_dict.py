#!/usr/bin/env python3
"""Writes a libFuzzer dictionary for one fuzz target from the game's own files, so the fuzzer
starts out knowing the words its inputs are made of instead of finding them byte by byte.

  make_dict.py asset|script OUT

asset: every key and component class the assets use, quoted as they stand in a file.
script: every command of the scenario runner, its operators and the quoted paths and words the
scenarios use.
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def quoted(token):
    """One dictionary entry: the token's UTF-8 bytes as a quoted string, odd bytes as \\xNN."""
    return '"%s"' % "".join(chr(b) if 32 <= b < 127 and chr(b) not in '"\\' else "\\x%02x" % b
                            for b in token.encode("utf-8"))


def asset_tokens():
    keys, classes = set(), set()

    def walk(node):
        if isinstance(node, dict):
            for k, v in node.items():
                keys.add(k)
                if k == "type" and isinstance(v, str):
                    classes.add(v)
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    for f in sorted((ROOT / "assets").rglob("*.json")):
        walk(json.loads(f.read_text(encoding="utf-8")))
    tokens = {'"%s":' % k for k in keys} | {'"%s"' % c for c in classes}
    tokens |= {"{", "}", "[", "]", ",", "true", "false", "null", "-1", "0.5", "1e38", "1e400",
               '"templates/', '"missions/', '"scenes/', ">", "/", "->", "when", "trigger", "Any"}
    return tokens


def script_tokens():
    source = (ROOT / "app" / "ScriptRunner.cpp").read_text(encoding="utf-8")
    tokens = set()
    for name in re.findall(r'\{"([a-z][a-z -]*)", -?\d+, -?\d+,', source):
        tokens.update(name.split(" "))
        tokens.add(name + " ")
    tokens |= {"==", "!=", "<", "<=", ">", ">=", "int", "float", "string", "true", "false", "head",
               "body", "new-player", "\n", '"', "#", "1e300", "-1", "0.5"}
    for f in sorted((ROOT / "tests" / "scenarios").glob("*.txt")):
        for line in f.read_text(encoding="utf-8").splitlines():
            tokens.update(re.findall(r'"[^"]+"', line))
            tokens.update(w for w in re.findall(r"[A-Za-z_][A-Za-z0-9_.]*", line) if "." in w)
    return tokens


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("asset", "script"):
        sys.exit("usage: make_dict.py asset|script OUT")
    tokens = asset_tokens() if sys.argv[1] == "asset" else script_tokens()
    out = pathlib.Path(sys.argv[2])
    out.write_text("".join(quoted(t) + "\n" for t in sorted(tokens)), encoding="ascii")


if __name__ == "__main__":
    main()
