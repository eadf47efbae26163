#!/usr/bin/env python3
"""pixtallo-quote --batch on sheets as a sales office keeps them, read back with Python's csv and
json modules: customer and note columns passed through in every position, Chinese headers, a
byte-order mark and CRLF in and out, presets typed by hand, JSON Lines with a bad row in the
middle, and warnings for misread fields that change neither output nor exit status."""

import argparse
import csv
import io
import json
import subprocess
import sys

RESULTS = ["板长", "板高", "整屏长", "整屏高", "整屏面积", "电源块数", "单元板", "边框长", "边框高", "成本", "总价"]
FIGURES = ["分辨率", "最大功率瓦", "电源订货数", "毛利", "毛利率", "总价大写"]
BOM = "\ufeff"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(program, args, text):
    done = subprocess.run([program, "--batch", *args], input=text.encode("utf-8"),
                          capture_output=True, check=False)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def sheet(rows):
    """CSV text with a BOM and CRLF line ends, as Excel saves "CSV UTF-8"."""
    out = io.StringIO()
    csv.writer(out, lineterminator="\r\n").writerows(rows)
    return BOM + out.getvalue()


WORKED = ["5.2", "2.1", "1500", "95", "75", "30", "500", "2800"]
INPUTS = ["长", "高", "控制卡", "板单价", "电源单价", "边框单价", "其它费用", "报价"]


def office_sheet_in_csv(program):
    header = ["序号", "客户", "preset", *INPUTS, "项目", "备注"]
    rows = [
        ["1", '深圳"光明"电子, 有限公司', "P10 4090", *WORKED, "大厅屏", ""],
        ["2", "乙公司", "p12.5_3590", "3", "1.5", "", "", "", "", "", "3000", "项目\r\n二期", "加急"],
        ["3", "丙公司", "5-4590", "8", "4", "", "", "", "", "", "2600", "", ""],
    ]
    for args, bom_out in (([], False), (["--bom"], True)):
        code, out, err = run(program, args, sheet([header, *rows]))
        check(code == 0, f"office sheet {args}: exit {code}: {err}")
        check(out.startswith(BOM) == bom_out and not out.startswith(BOM + BOM),
              f"office sheet {args}: byte-order mark")
        check("\r\n" in out and "\n" not in out.replace("\r\n", "").replace("项目\r\n二期", ""),
              "office sheet: CRLF line ends")
        table = list(csv.reader(io.StringIO(out.removeprefix(BOM), newline="")))
        check(table[0] == header + RESULTS + FIGURES, f"office sheet header {table[0]}")
        check(len(table) == 1 + len(rows), "office sheet: one output row per input row")
        for given, got in zip(rows, table[1:]):
            check(got[:len(header)] == given, f"row {given[0]} passed through: {got[:len(header)]}")
        worked = dict(zip(table[0], table[1]))
        check(worked["总价"] == "31449.6" and worked["毛利"] == "7307.60"
              and worked["毛利率"] == "23.2%" and worked["总价大写"] == "叁万壹仟肆佰肆拾玖元陆角整"
              and worked["分辨率"] == "512×208" and worked["电源订货数"] == "26",
              f"worked example figures {worked}")
        for name in ("序号", "客户", "项目", "备注"):
            check(f"column '{name}' is not an input field; passed through" in err,
                  f"passed-through column {name} named: {err}")
        check(err.count("passed through") == 4, f"each passed-through column named once: {err}")

    code, out, err = run(program, ["--classic"], sheet([header, *rows]))
    table = list(csv.reader(io.StringIO(out, newline="")))
    check(table[0] == header + RESULTS, f"--classic header {table[0]}")


def passed_columns_in_every_position(program):
    base = ["preset", "长", "高"]
    for position in range(len(base) + 1):
        header = base[:position] + ["备注"] + base[position:]
        row = ["P10-4090", "5.2", "2.1"][:position] + ["a,\"b\""] + ["P10-4090", "5.2", "2.1"][position:]
        code, out, err = run(program, ["--quiet"], sheet([header, row]))
        table = list(csv.reader(io.StringIO(out, newline="")))
        check(code == 0 and err == "", f"position {position}: exit {code} {err}")
        check(table[0][:4] == header and table[1][:4] == row, f"position {position}: {table}")
        check(table[1][4:6] == ["16", "13"], f"position {position}: results follow {table[1]}")


def json_lines_with_a_bad_row(program):
    header = ["客户", "preset", "width", "height", "price", "备注"]
    rows = [
        ["甲", "P10-4090", "5.2", "2.1", "2800", ""],
        ["乙", "P99-4090", "1", "1", "1", "bad preset"],
        ["丙", "3.75-3590", "0.1", "0.1", "", "no whole module"],
        ["丁", "P16 4090", "3", "2", "2000", "x"],
    ]
    code, out, err = run(program, ["--format", "json"], sheet([header, *rows]))
    check(code == 1, f"json lines: a bad row exits 1, got {code}")
    check("<stdin>:3: unknown preset 'P99-4090'" in err, f"json lines: bad row named: {err}")
    objects = [json.loads(line) for line in out.splitlines()]
    check(out.endswith("\n") and len(out.splitlines()) == 3, f"json lines: three lines: {out!r}")
    check([o["line"] for o in objects] == [2, 4, 5], "json lines: line numbers")
    check([o["客户"] for o in objects] == ["甲", "丙", "丁"], "json lines: passed-through 客户")
    check(list(objects[0]) == ["line", "客户", "备注", "preset", "inputs", "results", "quote"],
          f"json lines: keys {list(objects[0])}")
    check(objects[0]["quote"]["总价大写"] == "叁万壹仟肆佰肆拾玖元陆角整", "json lines: quote")
    check(objects[1]["quote"] is None and objects[1]["quote_problem"] == "不足一块单元板",
          "json lines: no quote")
    check(objects[2]["preset"]["key"] == "P16-4090", "json lines: typed preset")
    single = json.loads(subprocess.run(
        [program, "--preset", "P10-4090", "--width", "5.2", "--height", "2.1", "--price", "2800",
         "--format", "json"], capture_output=True, check=True).stdout)
    check(all(objects[0][k] == single[k] for k in single),
          "json lines: the same members as one quote's JSON")


def misread_fields_are_warned(program):
    header = ["preset", "长", "高", "控制卡", "报价"]
    rows = [["P10-4090", "5.2m", "2.1", "1,500", "abc"], ["P10-4090", "5200", "2.1", "1500", "2800"]]
    rows += [["P10-4090", "5.2", "2.1", "1,500", "2800"]] * 30
    text = sheet([header, *rows])
    code, out, err = run(program, [], text)
    quiet_code, quiet_out, quiet_err = run(program, ["--quiet"], text)
    check(code == quiet_code == 0 and out == quiet_out and quiet_err == "",
          "warnings change neither output nor exit status; --quiet silences them")
    lines = err.splitlines()
    for expected in ("<stdin>:2: column 2 (长): '5.2m' read as 5.2",
                     "<stdin>:2: column 4 (控制卡): '1,500' read as 1",
                     "<stdin>:2: column 5 (报价): 'abc' read as 0",
                     "<stdin>:3: column 2 (长): 5200 m is probably millimetres typed as metres"):
        check(any(line.endswith(expected) for line in lines), f"warning {expected!r} in {err}")
    card = [line for line in lines if "(控制卡)" in line]
    check(len(card) == 21 and card[-1].endswith("column 4 (控制卡): 11 more warnings not shown"),
          f"at most 20 lines for one column, then a count: {card[-2:]}")
    check(list(csv.reader(io.StringIO(out, newline="")))[1][5:7] == ["16", "13"],
          "the misread row is still quoted")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    program = parser.parse_args().program
    office_sheet_in_csv(program)
    passed_columns_in_every_position(program)
    json_lines_with_a_bad_row(program)
    misread_fields_are_warned(program)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
