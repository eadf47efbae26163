#!/usr/bin/env python3
"""The quote log as a spreadsheet reads it: kept sheets' rows read back with Python's csv module
after the byte-order mark, with the typed texts exactly as typed once the one apostrophe that keeps
a formula from running is taken off, and our own figures as numbers."""

import csv
import io
import os
import subprocess
import sys
import tempfile

HEADER = ["编号", "时间", "类别", "客户", "项目", "联系人", "电话", "型号", "长", "高", "整屏长",
          "整屏高", "面积", "单价", "屏体", "附加", "合计", "税率", "含税合计", "成本", "毛利",
          "毛利率", "文件"]
NUMBERS = ["长", "高", "整屏长", "整屏高", "面积", "单价", "屏体", "附加", "合计", "含税合计", "成本",
           "毛利"]
CUSTOMERS = ['=HYPERLINK("http://x","点我")', "+86 138", "-折扣", "@甲", "甲公司", "乙,丙 \"东\"",
             "换行\n公司", ""]
BOM = b"\xef\xbb\xbf"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def as_typed(cell):
    """The text as typed: a spreadsheet shows a leading apostrophe as the mark of text."""
    return cell[1:] if cell[:2] in ("'=", "'+", "'-", "'@") else cell


def main():
    writer = sys.argv[1]
    with tempfile.TemporaryDirectory() as home:
        environment = dict(os.environ, HOME=home)
        environment.pop("XDG_CONFIG_HOME", None)
        done = subprocess.run([writer, *CUSTOMERS], env=environment, capture_output=True,
                              check=False)
        check(done.returncode == 0, f"the writer failed: {done.stderr.decode('utf-8', 'replace')}")
        folder = os.path.join(home, "Documents", "Pixtallo")
        with open(os.path.join(folder, "报价记录.csv"), "rb") as log:
            data = log.read()

    check(data.startswith(BOM), "the log starts with the UTF-8 byte-order mark")
    text = data[len(BOM):].decode("utf-8")
    rows = list(csv.reader(io.StringIO(text, newline="")))
    check(rows[0] == HEADER, f"the header: {rows[0]}")
    body = rows[1:]
    check(len(body) == len(CUSTOMERS), f"one row per sheet: {len(body)}")
    # Every line ends with CRLF: no bare LF outside a quoted cell.
    check(text.endswith("\r\n") and text.replace("\r\n", "").count("\n") == 1,
          "CRLF line ends (the one bare LF is inside a customer's name)")
    for row, customer in zip(body, CUSTOMERS):
        check(len(row) == len(HEADER), f"{customer!r}: {len(row)} cells")
        cells = dict(zip(HEADER, row))
        check(as_typed(cells["客户"]) == customer, f"客户 {cells['客户']!r} for {customer!r}")
        check(not cells["客户"].startswith(("=", "+", "-", "@")),
              f"{cells['客户']!r} would run as a formula")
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

    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(body)} rows read back, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
