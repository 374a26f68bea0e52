#!/usr/bin/python3
"""Reads every DXF file the drawing tests kept in the given folder (their ctest runs set
ZV_DXF_AUDIT_DIR to it) with ezdxf and runs its audit. Fails on a
file ezdxf cannot read, on any audit error, on a text whose style names no font with
Japanese glyphs (a CAD program would show its Japanese as "?"), on a text that holds
an ideographic space (LibreCAD's Japanese font draws it as a small diamond), on a drawing
whose first sheet frame does not land on the page its header declares (what LibreCAD's
print and dxf2pdf read: the page $PLIMMIN to $PLIMMAX, the scale $PSVPSCALE and the shift
$PINSBASE of the drawing onto the page), and when no file was
kept at all. A file the audit had to repair fails too: a CAD program that checks what it
opens would repair every drawing of that writer."""
import os
import sys

# Fonts with Japanese glyphs a text style may name.
JAPANESE_FONTS = {"msgothic.ttc"}

try:
    import ezdxf
except ImportError:
    sys.exit("python3-ezdxf is missing: install it with  apt-get install python3-ezdxf  (./test does)")


FRAME_LAYER = "S-SUV-TTL 用紙枠"


def frame_off_page(doc):
    """Why the drawing's first sheet frame lies off its declared page, or None: a drawing
    without a frame or without a page is not asked."""
    header = doc.header
    if "$PLIMMAX" not in header:
        return None
    frames = [e for e in doc.modelspace() if e.dxftype() == "POLYLINE" and e.dxf.layer == FRAME_LAYER]
    if not frames:
        return None
    points = [v.dxf.location for v in frames[0].vertices]
    scale = header.get("$PSVPSCALE", 1.0)
    base = header.get("$PINSBASE", (0.0, 0.0, 0.0))
    low = header.get("$PLIMMIN", (0.0, 0.0))
    high = header["$PLIMMAX"]
    slack = 1e-6 * max(high[0] - low[0], high[1] - low[1])
    for axis, name in ((0, "x"), (1, "y")):
        first = min(p[axis] for p in points) * scale + base[axis]
        last = max(p[axis] for p in points) * scale + base[axis]
        if first < low[axis] - slack or last > high[axis] + slack:
            return f"frame {name} {first:.6f} to {last:.6f} on a page from {low[axis]} to {high[axis]}"
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: dxf_audit.py <folder>")
    folder = sys.argv[1]
    files = sorted(f for f in os.listdir(folder) if f.lower().endswith(".dxf")) if os.path.isdir(folder) else []
    if not files:
        sys.exit("no DXF file was kept in " + folder + " (ctest runs the drawing tests first)")
    failed = 0
    for name in files:
        path = os.path.join(folder, name)
        try:
            doc = ezdxf.readfile(path)
        except Exception as e:  # noqa: BLE001 - any failure to read is the finding
            print(f"{name}: not readable: {e}")
            failed += 1
            continue
        auditor = doc.audit()
        for error in auditor.errors:
            print(f"{name}: error {error.code}: {error.message}")
        for fix in auditor.fixes:
            print(f"{name}: fixed {fix.code}: {fix.message}")
        bad_styles = set()
        for text in doc.modelspace().query("TEXT"):
            style = text.dxf.style
            font = doc.styles.get(style).dxf.font.lower() if doc.styles.has_entry(style) else "(no such style)"
            if font not in JAPANESE_FONTS:
                bad_styles.add(f"{style}: {font}")
        spaced = [t.dxf.text for t in doc.modelspace().query("TEXT") if "\u3000" in t.dxf.text]
        for t in spaced:
            print(f"{name}: text with an ideographic space: {t!r}")
        for bad in sorted(bad_styles):
            print(f"{name}: text style without a Japanese font: {bad}")
        off_page = frame_off_page(doc)
        if off_page:
            print(f"{name}: the sheet is not on its page: {off_page}")
        if auditor.has_errors or auditor.has_fixes or bad_styles or spaced or off_page:
            failed += 1
        print(f"{name}: {len(doc.modelspace())} entities, {len(auditor.errors)} errors, {len(auditor.fixes)} fixes")
    if failed:
        sys.exit(f"{failed} of {len(files)} DXF files failed the audit")
    print(f"{len(files)} DXF files passed the audit")


if __name__ == "__main__":
    main()
