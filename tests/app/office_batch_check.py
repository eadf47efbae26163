#!/usr/bin/env python3
"""pixtallo-quote --batch on sheets as a sales office keeps them, read back with Python's csv and
json modules: customer and note columns passed through in every position, Chinese headers, a
byte-order mark and CRLF in and out, presets typed by hand, sheets saved in GBK by a Chinese
Excel, bad rows in the middle kept in their places in CSV and JSON Lines, and warnings for
misread fields in the rows' own 问题 cells, changing neither results nor exit status."""

import argparse
import csv
import io
import json
import subprocess
import sys

RESULTS = ["板长", "板高", "整屏长", "整屏高", "整屏面积", "电源块数", "单元板", "边框长", "边框高", "成本", "总价"]
FIGURES = ["分辨率", "最大功率瓦", "电源订货数", "毛利", "毛利率", "总价大写"]
PROBLEM = "问题"
GBK_NOTICE = "read as GB18030 (GBK); save as 'CSV UTF-8' to avoid this"
BOM = "\ufeff"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(program, args, text):
    data = text if isinstance(text, bytes) else text.encode("utf-8")
    done = subprocess.run([program, "--batch", *args], input=data, capture_output=True,
                          check=False)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def sheet(rows):
    """CSV text with a BOM and CRLF line ends, as Excel saves "CSV UTF-8"."""
    out = io.StringIO()
    csv.writer(out, lineterminator="\r\n").writerows(rows)
    return BOM + out.getvalue()


def gbk_sheet(rows):
    """CSV bytes in GBK with CRLF line ends and no BOM, as a Chinese Excel saves "CSV (逗号分隔)"."""
    out = io.StringIO()
    csv.writer(out, lineterminator="\r\n").writerows(rows)
    return out.getvalue().encode("gb18030")


def table_of(out):
    return list(csv.reader(io.StringIO(out.removeprefix(BOM), newline="")))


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
        check(table[0] == header + RESULTS + FIGURES + [PROBLEM], f"office sheet header {table[0]}")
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
    check(out.endswith("\n") and len(out.splitlines()) == 4, f"json lines: four lines: {out!r}")
    check([o["line"] for o in objects] == [2, 3, 4, 5], "json lines: line numbers")
    check([o["客户"] for o in objects] == ["甲", "乙", "丙", "丁"], "json lines: passed-through 客户")
    check(list(objects[0]) == ["line", "客户", "备注", "preset", "inputs", "results", "quote",
                               "warnings"], f"json lines: keys {list(objects[0])}")
    check(objects[1] == {"line": 3, "客户": "乙", "备注": "bad preset",
                         "problem": "未知型号 'P99-4090'"},
          f"json lines: the bad row in its place {objects[1]}")
    check(objects[0]["quote"]["总价大写"] == "叁万壹仟肆佰肆拾玖元陆角整", "json lines: quote")
    check(objects[2]["quote"] is None and objects[2]["quote_problem"] == "不足一块单元板",
          "json lines: no quote")
    check(objects[3]["preset"]["key"] == "P16-4090", "json lines: typed preset")
    single = json.loads(subprocess.run(
        [program, "--preset", "P10-4090", "--width", "5.2", "--height", "2.1", "--price", "2800",
         "--format", "json"], capture_output=True, check=True).stdout)
    check(all(objects[0][k] == single[k] for k in single),
          "json lines: the same members as one quote's JSON")


def gbk_sheets(program):
    """Sheets a Chinese Excel saved as GBK, made by Python's gb18030 codec: Chinese headers with
    型号 for the preset, and an English header over Chinese 客户 cells."""
    cases = [
        (["客户", "型号", *INPUTS, "备注"], ["深圳光明电子", "P10-4090", *WORKED, "大厅屏·二期"]),
        (["客户", " 规格 ", "长", "高", "报价"], ["乙公司", "p12.5 3590", "3", "1.5", "3000"]),
        (["customer", "preset", "width", "height", "price"], ["丙公司", "5-4590", "8", "4", "2600"]),
    ]
    for header, row in cases:
        for args in ([], ["--format", "json"]):
            code, out, err = run(program, args, gbk_sheet([header, row, row]))
            check(code == 0, f"gbk {header} {args}: exit {code}: {err}")
            check(err.count(GBK_NOTICE) == 1, f"gbk {header}: the notice once: {err}")
            if args:
                objects = [json.loads(line) for line in out.splitlines()]
                check(len(objects) == 2 and objects[0][header[0]] == row[0],
                      f"gbk {header} json: {objects}")
                continue
            table = table_of(out)
            check(table[0] == header + RESULTS + FIGURES + [PROBLEM], f"gbk header {table[0]}")
            check(table[1][:len(row)] == row and table[2] == table[1], f"gbk rows {table[1:]}")
            check(table[1][-2] != "" and table[1][-1] == "", f"gbk row quoted: {table[1]}")
    # --quiet takes the notice away, not the conversion.
    code, out, err = run(program, ["--quiet"], gbk_sheet([cases[0][0], cases[0][1]]))
    check(code == 0 and err == "" and table_of(out)[1][0] == "深圳光明电子", f"gbk --quiet: {err}")


def bad_rows_keep_their_places(program):
    """Bad rows in the middle of a sheet, UTF-8 and GBK: every input row reads back in its place
    with csv and json, the reason in 问题 or "problem", warnings in 问题 or "warnings"."""
    header = ["客户", "型号", "长", "高", "报价", "备注"]
    rows = [
        ["甲", "P10-4090", "5.2", "2.1", "2800", ""],
        ["乙", "P5-3590", "3", "2", "2000", "型号写错"],
        ["丙", "P10-4090", "5.2", "2.1", "1,850", "报价带逗号"],
        ["丁", "P16 4090", "3", "2", "2000", ""],
    ]
    for name, data in (("utf-8", sheet([header, *rows])), ("gbk", gbk_sheet([header, *rows]))):
        code, out, err = run(program, [], data)
        check(code == 1, f"{name}: a bad row exits 1, got {code}")
        check(":3: unknown preset 'P5-3590'; did you mean 5.0-3590?" in err,
              f"{name}: bad row still named on standard error: {err}")
        check(":4: column 5 (报价): '1,850' read as 1" in err, f"{name}: warning named: {err}")
        table = table_of(out)
        check(len(table) == 1 + len(rows) and all(len(r) == len(table[0]) for r in table),
              f"{name}: one full-width output row per input row: {table}")
        check([r[:len(header)] for r in table[1:]] == rows, f"{name}: input cells in place")
        result = [dict(zip(table[0], r)) for r in table[1:]]
        check([r[PROBLEM] for r in result] ==
              ["", "未知型号 'P5-3590'，是否为 5.0-3590？", "报价 '1,850' 读作 1", ""],
              f"{name}: 问题 {[r[PROBLEM] for r in result]}")
        check(all(result[1][c] == "" for c in RESULTS + FIGURES), f"{name}: bad row's results empty")
        check(result[0]["总价"] == "31449.6" and result[3]["总价大写"] != "",
              f"{name}: good rows around the bad one quoted")

        code, out, err = run(program, ["--format", "json", "--quiet"], data)
        objects = [json.loads(line) for line in out.splitlines()]
        check(code == 1 and err.count("\n") == 1, f"{name} json: the error alone, quiet: {err}")
        check([o["客户"] for o in objects] == ["甲", "乙", "丙", "丁"], f"{name} json: in place")
        check(objects[1] == {"line": 3, "客户": "乙", "备注": "型号写错",
                             "problem": "未知型号 'P5-3590'，是否为 5.0-3590？"},
              f"{name} json: bad row {objects[1]}")
        check(objects[2]["warnings"] == ["报价 '1,850' 读作 1"] and objects[0]["warnings"] == [],
              f"{name} json: warnings {objects[2].get('warnings')}")

    code, out, _ = run(program, ["--classic", "--quiet"], sheet([header, *rows]))
    check(code == 1 and [r[0] for r in table_of(out)[1:]] == ["甲", "丙", "丁"],
          "--classic leaves the bad row out")


def misread_fields_are_warned(program):
    header = ["preset", "长", "高", "控制卡", "报价"]
    rows = [["P10-4090", "5.2m", "2.1", "1,500", "abc"], ["P10-4090", "5200", "2.1", "1500", "2800"]]
    rows += [["P10-4090", "5.2", "2.1", "1,500", "2800"]] * 30
    text = sheet([header, *rows])
    code, out, err = run(program, [], text)
    quiet_code, quiet_out, quiet_err = run(program, ["--quiet"], text)
    check(code == quiet_code == 0 and out == quiet_out and quiet_err == "",
          "warnings change neither output nor exit status; --quiet silences them")
    notes = [r[-1] for r in table_of(out)[1:]]
    check(notes[0] == "长 '5.2m' 读作 5.2；控制卡 '1,500' 读作 1；报价 'abc' 读作 0"
          and notes[1] == "长 5200 米，是否误填了毫米？"
          and all(n == "控制卡 '1,500' 读作 1" for n in notes[2:]),
          f"every warning in its row's 问题, past the 20 on standard error: {notes[:3]}")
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
    gbk_sheets(program)
    bad_rows_keep_their_places(program)
    misread_fields_are_warned(program)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
