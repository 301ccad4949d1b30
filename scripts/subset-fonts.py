#!/usr/bin/python3
"""Subsets the game's fonts to the characters its texts use, for the browser build's download.

usage: subset-fonts.py OUT_DIR SOURCE_ROOT FONT...

Every character of the asset files and of the string literals of the game's code is kept, with printable ASCII
(what a participant types into the ID and name fields) and the joiners and selectors of emoji sequences. All
layout features stay, so that Tamil and the other scripts still shape as before. Each FONT is written to OUT_DIR
under its own file name; font 0 of a collection (.ttc) becomes a single font under the same name, which the
engine opens as face 0 alike.
"""

import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

TEXT_SUFFIXES = (".json", ".cpp", ".h")
TEXT_FOLDERS = ("assets", "engine", "game", "scenes", "app")
# Zero-width joiner and non-joiner (Tamil and emoji sequences), variation selectors, the replacement character.
ALWAYS = {0x200C, 0x200D, 0xFE0E, 0xFE0F, 0xFFFD}
JSON_ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})")


def used_characters(root):
    characters = set(range(0x20, 0x7F)) | ALWAYS
    for folder in TEXT_FOLDERS:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if not name.endswith(TEXT_SUFFIXES):
                    continue
                with open(os.path.join(directory, name), encoding="utf-8", errors="replace") as file:
                    text = file.read()
                characters.update(ord(c) for c in text if ord(c) > 0x7F)
                # Texts in JSON may spell characters as escapes.
                characters.update(int(code, 16) for code in JSON_ESCAPE.findall(text))
    return characters


def subset_font(path, out_path, characters):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = False
    if path.endswith(".ttc"):
        font = TTCollection(path).fonts[0]
    else:
        font = TTFont(path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters)
    subsetter.subset(font)
    font.save(out_path)


def main(arguments):
    if len(arguments) < 3:
        sys.exit(__doc__)
    out_dir, root, fonts = arguments[0], arguments[1], arguments[2:]
    os.makedirs(out_dir, exist_ok=True)
    characters = used_characters(root)
    for path in fonts:
        out_path = os.path.join(out_dir, os.path.basename(path))
        subset_font(path, out_path, characters)
        print(f"subset-fonts: {os.path.basename(path)} {os.path.getsize(path)} -> {os.path.getsize(out_path)} bytes")


if __name__ == "__main__":
    main(sys.argv[1:])
