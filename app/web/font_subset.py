#!/usr/bin/python3
"""Makes the page's font: the system's Chinese font cut down to the characters the game can show.

The characters are printable ASCII and every other character in the assets (scene and template
texts) and in the game's sources (texts fixed in code). A character the game shows that is in
neither still draws as the font's missing-glyph box, as it would on the desktop without it.

usage: font_subset.py OUT.ttf [--font FILE] [--root DIR]
"""
import argparse
import pathlib
import subprocess
import sys


def game_characters(root: pathlib.Path) -> str:
    chars = {chr(c) for c in range(0x20, 0x7F)}
    folders = [(root / "assets", "*.json"), (root / "game", "*.cpp"), (root / "game", "*.h"),
               (root / "app", "*.cpp"), (root / "engine", "*.cpp")]
    for folder, pattern in folders:
        for f in sorted(folder.rglob(pattern)):
            try:
                text = f.read_text(encoding="utf-8")
            except UnicodeDecodeError as e:
                sys.exit(f"font_subset: {f} is not UTF-8 ({e})")
            chars.update(c for c in text if ord(c) > 0x7F and c.isprintable())
    return "".join(sorted(chars))


def system_font() -> str:
    try:
        out = subprocess.run(["fc-match", "-f", "%{file}", "sans:lang=zh-cn"], check=True,
                             capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        sys.exit(f"font_subset: cannot ask fontconfig for a Chinese font ({e}); install fontconfig "
                 "and fonts-wqy-microhei or pass --font FILE")
    if not out or not pathlib.Path(out).is_file():
        sys.exit("font_subset: fontconfig names no Chinese font file; install fonts-wqy-microhei")
    return out


def main() -> None:
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("out")
    p.add_argument("--font", help="the font to cut down (default: fontconfig's sans for zh-cn)")
    p.add_argument("--root", default=str(pathlib.Path(__file__).resolve().parents[2]))
    a = p.parse_args()
    try:
        from fontTools import subset
        from fontTools.ttLib import TTCollection, TTFont
    except ImportError:
        sys.exit("font_subset: python3-fonttools is missing (tools/deps.sh installs it)")
    font_file = a.font or system_font()
    text = game_characters(pathlib.Path(a.root))
    try:
        if font_file.lower().endswith((".ttc", ".otc")):
            font = TTCollection(font_file).fonts[0]
        else:
            font = TTFont(font_file)
    except Exception as e:  # fontTools raises many kinds for a file that is no font
        sys.exit(f"font_subset: {font_file} is not a font fontTools can read ({e})")
    options = subset.Options()
    options.layout_features = ["kern"]
    options.hinting = False
    options.notdef_outline = True
    sub = subset.Subsetter(options)
    sub.populate(text=text)
    sub.subset(font)
    out = pathlib.Path(a.out)
    out.parent.mkdir(parents=True, exist_ok=True)
    font.save(str(out))
    print(f"font_subset: {len(text)} characters from {font_file} -> {out} ({out.stat().st_size} bytes)")


if __name__ == "__main__":
    main()
