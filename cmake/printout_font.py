#!/usr/bin/env python3
"""Writes the printouts' face: a face of an installed font collection whose text reads back from a PDF.

    printout_font.py COLLECTION OUTPUT FACE...

takes the first FACE (a full name, "Noto Sans Mono CJK JP") that the collection holds and writes it to
OUTPUT as a font of its own, named "Qurel Printout", with the same glyphs and metrics.

A PDF maps each glyph it shows back to one character, and Qt's PDF writer takes the lowest code point
that the font's character map leads to the glyph. Noto Sans CJK draws a Kangxi radical and its
ideograph (U+2F49 and U+6708 for 月), a WAVE DASH and a FULLWIDTH TILDE, an em space and the
ideographic space with one glyph each, so a PDF printed in it reads back radicals and look-alikes.
The program prints the characters of code page 932, the code of its data files: of the code points
that share a glyph, the derived face keeps none below the first character that code page 932 decodes
to, so every glyph the program prints reads back as the character printed. Glyphs that no character
of code page 932 reaches keep their mappings.
"""
import collections
import sys

from fontTools.ttLib import TTFont, TTCollection

FAMILY = "Qurel Printout"
POSTSCRIPT = "QurelPrintout-Regular"


def cp932_characters():
    """Every character that a byte or a pair of bytes of code page 932 decodes to."""
    chars = set()
    codes = [bytes([b]) for b in range(0x100)]
    codes += [bytes([lead, trail]) for lead in list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
              for trail in range(0x40, 0xFD)]
    for code in codes:
        try:
            text = code.decode("cp932")
        except UnicodeDecodeError:
            continue
        if len(text) == 1:
            chars.add(ord(text))
    return chars


def dropped_code_points(best_cmap, printable):
    """The code points that lead to a glyph below the first printable character leading to it."""
    by_glyph = collections.defaultdict(list)
    for code_point, glyph in best_cmap.items():
        by_glyph[glyph].append(code_point)
    dropped = set()
    for code_points in by_glyph.values():
        kept = [c for c in code_points if c in printable]
        if kept:
            dropped.update(c for c in code_points if c < min(kept))
    return dropped


def main(collection_path, output, faces):
    # Lazy: the glyph outlines (the CFF table) are copied as they are, never decoded.
    count = len(TTCollection(collection_path, lazy=True).fonts)
    font = None
    for wanted in faces:
        for number in range(count):
            candidate = TTFont(collection_path, fontNumber=number, lazy=True, recalcBBoxes=False,
                               recalcTimestamp=False)
            if candidate["name"].getDebugName(4) == wanted:
                font = candidate
                break
        if font:
            break
    if font is None:
        sys.exit(f"{collection_path} holds none of the faces {', '.join(faces)}")

    dropped = dropped_code_points(font.getBestCmap(), cp932_characters())
    for table in font["cmap"].tables:
        if hasattr(table, "cmap") and table.cmap:
            for code_point in dropped & table.cmap.keys():
                del table.cmap[code_point]

    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 4, 16):
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(POSTSCRIPT, 6, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 3:
            names.setName(f"{POSTSCRIPT} (from {record.toUnicode()})", 3, record.platformID,
                          record.platEncID, record.langID)
    # The CFF table names the font too; it is copied as it is, since only the name table counts for
    # the font's family.
    font.getGlyphOrder()
    font.tables.pop("CFF ", None)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
