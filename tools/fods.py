"""Writes flat OpenDocument spreadsheets (*.fods): the committed sources of the spreadsheet
templates and printed sheets the programs install.

Each program's data/make_sources.py holds what its documents say and how they are laid out
(sheets, texts, columns, styles) and builds them from the pieces here: the document head
with its page and styles, cells, rows, tables and the file itself. The sources are turned
into .xls or .pdf once by hand with LibreOffice, so the build needs no office suite.

The text written is exactly what a script asks for, byte for byte, so a source made again
from an unchanged script matches the committed one and its converted file stays valid.
"""
from xml.sax.saxutils import escape

NAMESPACES = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "svg": "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0",
    "number": "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0",
    "of": "urn:oasis:names:tc:opendocument:xmlns:of:1.2",
}
# Every document declares these; "number" (number styles) and "of" (formulas) on request.
BASE_NAMESPACES = ["office", "style", "text", "table", "fo", "svg"]

# The font of every cell, declared so that the spreadsheet program takes it: a font named
# without its declaration is dropped, and Japanese text then falls back to whatever font
# the system has for East Asian text (often one with Chinese glyph forms, and wider, so
# that headings no longer fit their cells). The Japanese language of the text picks the
# Japanese forms as well; the same font for Latin text keeps one font per cell, as the
# .xls format holds.
FONT = "IPAGothic"
FONT_DECLS = ("<office:font-face-decls>\n"
              f' <style:font-face style:name="{FONT}" svg:font-family="{FONT}" style:font-family-generic="modern"'
              ' style:font-pitch="fixed"/>\n'
              "</office:font-face-decls>\n")

BOX = 'fo:border="0.5pt solid #000000"'
UNDERLINE = 'fo:border-bottom="0.5pt solid #000000"'

TAIL = "</office:spreadsheet></office:body></office:document>\n"


def head(font_size, page, styles, namespaces=("number",)):
    """The document up to its first table: the namespaces, the default cell font (IPA Gothic,
    `font_size` points, Japanese), the page layout `page` (from page()) and the automatic
    `styles`."""
    declared = "\n ".join(f'xmlns:{name}="{NAMESPACES[name]}"' for name in BASE_NAMESPACES + list(namespaces))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f"<office:document {declared}\n"
            ' office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">\n'
            + FONT_DECLS +
            "<office:styles>\n"
            ' <style:default-style style:family="table-cell">\n'
            f'  <style:text-properties style:font-name="{FONT}" style:font-name-asian="{FONT}"'
            ' style:language-asian="ja" style:country-asian="JP"'
            f' fo:font-size="{font_size}pt" style:font-size-asian="{font_size}pt"/>\n'
            " </style:default-style>\n"
            "</office:styles>\n"
            "<office:automatic-styles>\n"
            + page + "".join(styles)
            + "</office:automatic-styles>\n"
            '<office:master-styles><style:master-page style:name="Default" style:page-layout-name="pm1"/>'
            "</office:master-styles>\n"
            "<office:body><office:spreadsheet>\n")


def page(width, height, margin, fit_to_page=False, pages_down=0):
    """The page layout of every sheet, sizes in mm; landscape when wider than high.
    `fit_to_page` prints each sheet on one page; `pages_down` > 0 prints its columns across
    one page and its rows on that many pages (as the sheet's page breaks divide them),
    scaled down as far as that takes."""
    orientation = "landscape" if width > height else "portrait"
    fit = ""
    if fit_to_page:
        fit = ' style:scale-to-X="1" style:scale-to-Y="1"'
    elif pages_down:
        fit = f' style:scale-to-X="1" style:scale-to-Y="{pages_down}"'
    return (f' <style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="{width}mm"'
            f' fo:page-height="{height}mm" style:print-orientation="{orientation}" fo:margin="{margin}mm"{fit}/>'
            "</style:page-layout>\n")


def number_style(name, decimals):
    return (f' <number:number-style style:name="{name}"><number:number number:decimal-places="{decimals}"'
            ' number:min-integer-digits="1"/></number:number-style>\n')


def column_style(name, width):
    return (f' <style:style style:name="{name}" style:family="table-column"><style:table-column-properties'
            f' style:column-width="{width}mm"/></style:style>\n')


def row_style(name, height):
    return (f' <style:style style:name="{name}" style:family="table-row"><style:table-row-properties'
            f' style:row-height="{height}mm"/></style:style>\n')


def page_break_row_style(name):
    """A row that starts a new printed page."""
    return (f' <style:style style:name="{name}" style:family="table-row"><style:table-row-properties'
            ' fo:break-before="page"/></style:style>\n')


def table_style(name):
    return (f' <style:style style:name="{name}" style:family="table"><style:table-properties table:display="true"'
            ' style:writing-mode="lr-tb"/></style:style>\n')


def cell_style(name, number=None, box=False, underline=False, background=None, extra=None, align=None,
               size=None, bold=False):
    """A cell style: `number` names a number style; `box` draws all four borders, `underline`
    the bottom one; `extra` adds cell properties after those; `align` is the paragraph's
    alignment; `size` (points) and `bold` the text's."""
    cell = [p for p in (BOX if box else None, UNDERLINE if underline else None,
                        f'fo:background-color="{background}"' if background else None, extra) if p]
    text = []
    if size:
        text.append(f'fo:font-size="{size}pt" style:font-size-asian="{size}pt"')
    if bold:
        text.append('fo:font-weight="bold" style:font-weight-asian="bold"')
    data = f' style:data-style-name="{number}"' if number else ""
    properties = ""
    if cell:
        properties += f"<style:table-cell-properties {' '.join(cell)}/>"
    if align:
        properties += f'<style:paragraph-properties fo:text-align="{align}"/>'
    if text:
        properties += f"<style:text-properties {' '.join(text)}/>"
    return f' <style:style style:name="{name}" style:family="table-cell"{data}>{properties}</style:style>\n'


def cell(value=None, style=None, formula=None, span=1):
    """One cell: empty (None), a number (int or float), a text, or a formula in OpenFormula
    without its "=". `span` > 1 joins the cells to its right, which are written covered."""
    attrs = f' table:style-name="{style}"' if style else ""
    if span > 1:
        attrs += f' table:number-columns-spanned="{span}"'
    if formula:
        quoted = escape(formula, {'"': "&quot;"})
        out = f'<table:table-cell{attrs} table:formula="of:={quoted}" office:value-type="float"/>'
    elif value is None:
        out = f"<table:table-cell{attrs}/>"
    elif isinstance(value, (int, float)) and not isinstance(value, bool):
        out = (f'<table:table-cell{attrs} office:value-type="float" office:value="{value}">'
               f"<text:p>{value}</text:p></table:table-cell>")
    else:
        out = f'<table:table-cell{attrs} office:value-type="string"><text:p>{escape(value)}</text:p></table:table-cell>'
    return out + "<table:covered-table-cell/>" * (span - 1)


def row(cells, style=None, columns=None):
    """A row of `cells`; `columns`, when given, is the number of cells it must hold."""
    assert columns is None or len(cells) == columns, cells
    attrs = f' table:style-name="{style}"' if style else ""
    return f"<table:table-row{attrs}>" + "".join(cells) + "</table:table-row>\n"


def plain(value, style="Default"):
    """A row of one cell, for the lines of text under and between tables."""
    return row([cell(value, style)])


def line(texts, columns, style=None, styles=None, pad=False):
    """A row from comma-separated fields, as a program writes a line of its CSV table: an
    empty field is an empty cell. Each cell takes `style`, or its own from `styles`; `pad`
    fills a short line with empty fields up to `columns`."""
    fields = texts.split(",")
    if pad:
        fields += [""] * (columns - len(fields))
    assert len(fields) == columns, texts
    return row([cell(text or None, styles[i] if styles else style) for i, text in enumerate(fields)])


def table(name, columns, rows, style=None, header_rows=0):
    """A sheet named `name` with one column per style in `columns`, then its `rows`; the
    first `header_rows` rows are printed again at the top of every page."""
    attrs = f' table:style-name="{style}"' if style else ""
    cols = "".join(f'<table:table-column table:style-name="{c}"/>' for c in columns)
    body = "".join(rows)
    if header_rows:
        body = ("<table:table-header-rows>" + "".join(rows[:header_rows]) + "</table:table-header-rows>\n"
                + "".join(rows[header_rows:]))
    return f'<table:table table:name="{escape(name)}"{attrs}>{cols}\n' + body + "</table:table>\n"


def write(path, document_head, tables):
    """Writes the document at `path` (UTF-8): its head from head(), then the `tables`."""
    with open(path, "w", encoding="utf-8") as f:
        f.write(document_head + tables + TAIL)


def code_table_head():
    """The head of the printed point-code tables of the section programs: A4 portrait, a
    narrow code column, a label column and a wide meaning column; boxed cells (`ce0`
    wraps, `ceC` centred), the title `ceT`, section titles `ceS` and column titles `ceH`."""
    return head(10, page(210, 297, margin=15), [
        column_style("coN", 18),
        column_style("coL", 45),
        column_style("coW", 100),
        cell_style("ce0", box=True, extra='fo:wrap-option="wrap"'),
        cell_style("ceC", box=True, align="center"),
        cell_style("ceT", size=14, bold=True),
        cell_style("ceS", bold=True),
        cell_style("ceH", box=True, background="#e0e0e0", align="center"),
    ], namespaces=())
