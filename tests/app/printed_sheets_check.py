#!/usr/bin/env python3
"""pixtallo-quote --format pdf and png with the Chromium-family browser on the PATH: the worked
example prints on one A4 page with its capitals, no file address and every font embedded; a sheet
with a long profile on two A4 pages; the picture is a page wide at twice the scale, cut below the
sheet and not blank; a browser that is not there fails with its reason and writes nothing. Exit
status 77 (skipped) where no browser or poppler-utils is installed. Usage:
printed_sheets_check.py PIXTALLO_QUOTE"""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

SKIPPED = 77
BROWSERS = ["chromium", "google-chrome", "google-chrome-stable", "microsoft-edge"]
WORKED = ["--preset", "P10-4090", "--width", "5.2", "--height", "2.1", "--card", "1500",
          "--psu-price", "75", "--module-price", "95", "--frame-price", "30", "--other", "500",
          "--price", "2800", "--customer", "甲公司"]
CAPITALS = "人民币叁万壹仟肆佰肆拾玖元陆角整"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def quote(program, more, folder):
    # The temporary folders go into `folder`, where what is left behind shows.
    return subprocess.run([program] + WORKED + more, capture_output=True, timeout=120,
                          env=dict(os.environ, TMPDIR=folder))


def tool(*args):
    return subprocess.run(list(args), capture_output=True, check=True, text=True).stdout


def check_pdf(path, pages, name):
    info = tool("pdfinfo", path)
    check(re.search(r"^Pages:\s+%d$" % pages, info, re.M), f"{name}: not {pages} pages:\n{info}")
    # A4 is 595.28 x 841.89 points; Chromium rounds to whole device pixels.
    check(re.search(r"^Page size:\s+59[45](\.\d+)? x 84[12](\.\d+)? pts", info, re.M),
          f"{name}: not A4:\n{info}")
    text = re.sub(r"\s", "", tool("pdftotext", path, "-"))
    check(CAPITALS in text, f"{name}: no {CAPITALS}")
    check("甲公司" in text, f"{name}: not the customer's sheet")
    check("file:" not in text, f"{name}: the browser printed the file's address")
    fonts = tool("pdffonts", path).splitlines()[2:]
    check(fonts, f"{name}: no fonts")
    for line in fonts:
        # name, type, encoding, then emb sub uni: the first of the three yes/no columns.
        columns = line.split()
        check(columns[-5] == "yes", f"{name}: a font is not embedded: {line}")


def png_rows(path):
    """Width, height, and the rows' bytes of a PNG as trim_picture writes it (8-bit RGB or RGBA,
    one IDAT, every row unfiltered)."""
    data = open(path, "rb").read()
    check(data.startswith(b"\x89PNG\r\n\x1a\n"), "the picture has no PNG signature")
    at, idat, header = 8, b"", None
    while at + 12 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour = header[:4]
    channels = {2: 3, 6: 4}[colour]
    raw = zlib.decompress(idat)
    stride = 1 + width * channels
    rows = [raw[y * stride:(y + 1) * stride] for y in range(height)]
    check(all(row[0] == 0 for row in rows), "a row of the cut picture is filtered")
    return width, height, channels, [row[1:] for row in rows]


def check_png(path):
    width, height, channels, rows = png_rows(path)
    check(width == 1588, f"picture {width} wide, not 1588")
    # The window is 12000 device pixels tall; one A4 page is about 2250.
    check(2000 < height < 4000, f"picture {height} high, not cut below one page's sheet")
    dark = sum(1 for row in rows for x in range(0, len(row), channels) if row[x] < 100)
    check(dark > 5000, f"picture nearly blank: {dark} dark pixels")
    bottom = rows[-1]
    check(len(set(bottom[x:x + channels] for x in range(0, len(bottom), channels))) == 1,
          "the picture's bottom row is not the background")


def main():
    program = sys.argv[1]
    browser = next((shutil.which(name) for name in BROWSERS if shutil.which(name)), None)
    if browser is None or not all(shutil.which(t) for t in ("pdfinfo", "pdftotext", "pdffonts")):
        print("no Chromium-family browser or poppler-utils on the PATH: skipped")
        return SKIPPED
    folder = tempfile.mkdtemp(prefix="pixtallo-printed-")
    try:
        pdf = os.path.join(folder, "报价单 #1.pdf")
        result = quote(program, ["--format", "pdf", "--output", pdf], folder)
        check(result.returncode == 0, f"pdf: exit {result.returncode}: {result.stderr.decode()}")
        if os.path.exists(pdf):
            check_pdf(pdf, 1, "worked example")

        # Forty lines of 备注 take a second page.
        profile = os.path.join(folder, "profile.conf")
        remarks = "\\n".join(f"第 {n} 条：本项说明适用于本报价单所列全部货物与服务" for n in range(1, 41))
        with open(profile, "w", encoding="utf-8") as out:
            out.write("[profile]\ncompany=甲乙丙显示科技有限公司\nremarks=" + remarks + "\n")
        long_pdf = os.path.join(folder, "long.pdf")
        result = quote(program, ["--format", "pdf", "--profile", profile, "--output", long_pdf], folder)
        check(result.returncode == 0, f"long: exit {result.returncode}: {result.stderr.decode()}")
        if os.path.exists(long_pdf):
            check_pdf(long_pdf, 2, "long profile")

        png = os.path.join(folder, "报价单.png")
        result = quote(program, ["--format", "png", "--output", png, "--browser", browser], folder)
        check(result.returncode == 0, f"png: exit {result.returncode}: {result.stderr.decode()}")
        if os.path.exists(png):
            check_png(png)

        missing = os.path.join(folder, "missing.pdf")
        result = quote(program, ["--format", "pdf", "--output", missing,
                                 "--browser", "/nonexistent/chromium"], folder)
        check(result.returncode == 1, f"a missing browser: exit {result.returncode}")
        check("/nonexistent/chromium" in result.stderr.decode(),
              f"a missing browser is not named: {result.stderr.decode()}")
        check(not os.path.exists(missing), "a missing browser left a file")
        check(not any(name.startswith("pixtallo-print-") for name in os.listdir(folder)),
              "a temporary folder was left")
    finally:
        shutil.rmtree(folder)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("the sheets print to A4 PDFs and a picture with the browser on the PATH")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
