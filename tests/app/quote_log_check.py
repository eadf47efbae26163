#!/usr/bin/env python3
"""The quote log as a spreadsheet reads it: kept sheets' rows read back with Python's csv module
after the byte-order mark, with the typed texts exactly as typed once the one apostrophe that keeps
a formula from running is taken off, phone numbers as text constants, and our own figures as
numbers. With --calc, the log is opened in LibreOffice Calc as well (soffice --headless, to
xlsx): phone numbers are text with their leading 0, our figures numbers, and no formula but a
phone number's text constant; exit status 77 (skipped) where soffice is not installed."""

import csv
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile

HEADER = ["编号", "时间", "类别", "客户", "项目", "联系人", "电话", "型号", "长", "高", "整屏长",
          "整屏高", "面积", "单价", "屏体", "附加", "合计", "税率", "含税合计", "成本", "毛利",
          "毛利率", "文件", "修订自"]
NUMBERS = ["长", "高", "整屏长", "整屏高", "面积", "单价", "屏体", "附加", "合计", "含税合计", "成本",
           "毛利"]
CUSTOMERS = ['=HYPERLINK("http://x","点我")', "+86 138", "-折扣", "@甲", "甲公司", "乙,丙 \"东\"",
             "换行\n公司", ""]
PHONES = ["075527886688", "+86 138 0013 8000", "13800138000", "(0755)2788-6688", "-1",
          "0755-2788 转 8", '0755")&HYPERLINK("x', ""]
SKIPPED = 77
BOM = b"\xef\xbb\xbf"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def as_typed(cell):
    """The text as typed: a spreadsheet shows a leading apostrophe as the mark of text."""
    return cell[1:] if cell[:2] in ("'=", "'+", "'-", "'@") else cell


def text_constant(cell):
    """The text of a formula ="..." that is one text constant with no quote inside; else None."""
    match = re.fullmatch(r'="([^"]*)"', cell)
    return match.group(1) if match else None


def shown_phone(cell):
    """The phone number as typed, from the text constant it is written as or the typed cell."""
    constant = text_constant(cell)
    return as_typed(cell) if constant is None else constant


def write_log(writer, home):
    """The log's bytes after one sheet kept for each customer and phone number."""
    environment = dict(os.environ, HOME=home)
    environment.pop("XDG_CONFIG_HOME", None)
    arguments = [text for pair in zip(CUSTOMERS, PHONES) for text in pair]
    done = subprocess.run([writer, *arguments], env=environment, capture_output=True,
                          check=False)
    check(done.returncode == 0, f"the writer failed: {done.stderr.decode('utf-8', 'replace')}")
    with open(os.path.join(home, "Documents", "Pixtallo", "报价记录.csv"), "rb") as log:
        return log.read()


def column_letter(index):
    return chr(ord("A") + index)


def calc_cells(log_path, folder):
    """Each cell of the log as Calc opens it (UTF-8, comma-separated): {"G2": (type, value,
    formula)}, with a shared string's text as its value."""
    profile = os.path.join(folder, "calc-profile")
    done = subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                           "--infilter=CSV:44,34,76,1", "--convert-to", "xlsx", "--outdir",
                           folder, log_path], capture_output=True, check=False)
    xlsx = os.path.splitext(log_path)[0] + ".xlsx"
    check(done.returncode == 0 and os.path.exists(xlsx),
          f"soffice did not convert the log: {done.stderr.decode('utf-8', 'replace')}")
    if not os.path.exists(xlsx):
        return {}
    space = {"x": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
    with zipfile.ZipFile(xlsx) as book:
        strings = []
        if "xl/sharedStrings.xml" in book.namelist():
            shared = ElementTree.fromstring(book.read("xl/sharedStrings.xml"))
            strings = ["".join(t.text or "" for t in si.iter(f"{{{space['x']}}}t"))
                       for si in shared.findall("x:si", space)]
        sheet = ElementTree.fromstring(book.read("xl/worksheets/sheet1.xml"))
    cells = {}
    for cell in sheet.iter(f"{{{space['x']}}}c"):
        kind = cell.get("t", "n")
        value = cell.findtext("x:v", default="", namespaces=space)
        formula = cell.findtext("x:f", default=None, namespaces=space)
        if kind == "s":
            value = strings[int(value)]
        cells[cell.get("r")] = (kind, value, formula)
    return cells


def check_in_calc(data):
    """Calc shows each phone number as text, our figures as numbers, and runs nothing typed."""
    with tempfile.TemporaryDirectory() as folder:
        log_path = os.path.join(folder, "log.csv")
        with open(log_path, "wb") as log:
            log.write(data)
        cells = calc_cells(log_path, folder)
    phone = column_letter(HEADER.index("电话"))
    for row, typed in enumerate(PHONES, start=2):
        kind, value, _ = cells.get(f"{phone}{row}", ("none", "", None))
        shown = "'" + typed if typed.startswith(("+", "-")) else typed
        check(kind in ("s", "str", "inlineStr") and value == shown or not typed and kind == "none",
              f"Calc shows 电话 {typed!r} as {kind} {value!r}")
        for column in NUMBERS:
            kind, value, _ = cells.get(f"{column_letter(HEADER.index(column))}{row}",
                                       ("none", "", None))
            check(kind == "n", f"Calc reads {column} {value!r} as {kind}, not a number")
    formulas = {reference: formula for reference, (_, _, formula) in cells.items()
                if formula is not None}
    constants = {f"{phone}{PHONES.index(typed) + 2}": f'"{typed}"'
                 for typed in ("075527886688", "13800138000", "(0755)2788-6688")}
    check(formulas == constants, f"Calc runs no formula but the phone numbers' texts: {formulas}")


def main():
    writer = sys.argv[1]
    in_calc = "--calc" in sys.argv[2:]
    if in_calc and shutil.which("soffice") is None:
        print("soffice is not installed: the log is not opened in Calc")
        return SKIPPED
    with tempfile.TemporaryDirectory() as home:
        data = write_log(writer, home)
    if in_calc:
        check_in_calc(data)
        return report(len(PHONES))

    check(data.startswith(BOM), "the log starts with the UTF-8 byte-order mark")
    text = data[len(BOM):].decode("utf-8")
    rows = list(csv.reader(io.StringIO(text, newline="")))
    check(rows[0] == HEADER, f"the header: {rows[0]}")
    body = rows[1:]
    check(len(body) == len(CUSTOMERS), f"one row per sheet: {len(body)}")
    # Every line ends with CRLF: no bare LF outside a quoted cell.
    check(text.endswith("\r\n") and text.replace("\r\n", "").count("\n") == 1,
          "CRLF line ends (the one bare LF is inside a customer's name)")
    for row, customer, phone in zip(body, CUSTOMERS, PHONES):
        check(len(row) == len(HEADER), f"{customer!r}: {len(row)} cells")
        cells = dict(zip(HEADER, row))
        check(as_typed(cells["客户"]) == customer, f"客户 {cells['客户']!r} for {customer!r}")
        check(shown_phone(cells["电话"]) == phone, f"电话 {cells['电话']!r} for {phone!r}")
        for column in ("客户", "电话"):
            check(not cells[column].startswith(("=", "+", "-", "@"))
                  or text_constant(cells[column]) is not None,
                  f"{cells[column]!r} would run as a formula")
        check(cells["类别"] == "报价单" and cells["型号"] == "P10 4090边框", f"{row}")
        for column in NUMBERS:
            try:
                float(cells[column])
            except ValueError:
                failures.append(f"{column} {cells[column]!r} is not a number")
        check(cells["文件"].startswith("报价单-") and cells["文件"].endswith(".html"),
              f"文件 {cells['文件']!r}")
    first = dict(zip(HEADER, body[0]))
    check(first["附加"] == "-20000.00" and first["毛利"] == "-12692.40",
          f"a discount past the cost: 附加 {first['附加']}, 毛利 {first['毛利']}")
    check(first["税率"] == "13%" and first["含税合计"] == "12938.05",
          f"tax: {first['税率']} {first['含税合计']}")
    check(all(dict(zip(HEADER, row))["税率"] == "" for row in body[1:]), "no tax, no rate")

    return report(len(body))


def report(rows):
    for failure in failures:
        print("FAIL:", failure)
    print(f"{rows} rows read back, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
