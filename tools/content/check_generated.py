"""Regenerates the assets into a temporary folder and compares them with assets/, file by file.

Exits 0 when assets/ holds exactly what gen.py writes; otherwise names every file that differs,
is missing or is left over, and how to bring assets/ up to date."""
import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for n in names:
            found.add(os.path.relpath(os.path.join(folder, n), root))
    return found


def main():
    with tempfile.TemporaryDirectory(prefix="sniper-assets-") as fresh:
        gen = subprocess.run([sys.executable, "-B", os.path.join(HERE, "gen.py"), "--out", fresh])
        if gen.returncode != 0:
            print(f"assets: tools/content/gen.py failed (exit {gen.returncode}); fix the staging first")
            return 1
        want, have = files_under(fresh), files_under(ASSETS)
        problems = []
        for rel in sorted(want | have):
            if rel not in have:
                problems.append(f"assets/{rel}: missing (gen.py writes it)")
            elif rel not in want:
                problems.append(f"assets/{rel}: not written by gen.py (stale or made by hand)")
            elif not filecmp.cmp(os.path.join(fresh, rel), os.path.join(ASSETS, rel), shallow=False):
                problems.append(f"assets/{rel}: differs from what gen.py writes")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} generated asset(s) out of date: run `python3 tools/content/gen.py` "
              "and commit assets/ (change tools/content/, not the JSON, to change an asset)")
        return 1
    print(f"assets: all {len(want)} files are what tools/content/gen.py writes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
