#!/usr/bin/env python3
"""An independent reference of the quote's money figures: fen from a number text, capital
numerals (人民币大写), margin and margin rate. Written group by group, unlike the C++, which walks
digit positions. Run with --probe to compare seeded random amount texts against the C++ probe, and
with --quote-program to compare the "quote" objects of pixtallo-quote's JSON for seeded random
requests and the worked example."""

import argparse
import json
import random
import re
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction

DIGITS = "零壹贰叁肆伍陆柒捌玖"
PLACES = ("仟", "佰", "拾", "")
FEN_LIMIT = 10**14
OUT_OF_RANGE = "超出范围"
# As number_to_text writes a number: optional minus, digits with at most one point, e+XXX.
NUMBER = re.compile(r"-?([0-9]+\.?[0-9]*|\.[0-9]+)(e[+-][0-9]+)?\Z")


def to_fen(text):
    """Rounded half away from zero at the fen; None when malformed or |fen| >= 10^14."""
    if not NUMBER.match(text):
        return None
    mantissa, _, exponent = text.partition("e")
    if exponent and int(exponent) > 40:
        return None
    if exponent and int(exponent) < -40:
        return 0
    fen = (Decimal(text) * 100).quantize(Decimal(1), rounding=ROUND_HALF_UP)
    return int(fen) if abs(fen) < FEN_LIMIT else None


def whole_yuan(yuan):
    """Groups 亿, 万 and the last four digits; `pending` says what zeros wait for the next digit."""
    groups = ((yuan // 10**8, "亿"), (yuan // 10**4 % 10**4, "万"), (yuan % 10**4, ""))
    out = ""
    pending = None  # None, "zero" (zeros inside the text), "tail" (zeros ending the last group)
    for value, unit in groups:
        if value == 0:
            if out:
                pending = "gap"
            continue
        digits = f"{value:04d}"
        if pending == "tail" and digits[0] != "0":
            pending = None  # 壹拾万柒仟: zeros that only ended the group above
        for place, ch in zip(PLACES, digits):
            if ch == "0":
                if out and pending is None:
                    pending = "zero"
                continue
            if pending:
                out += "零"
            pending = None
            out += DIGITS[int(ch)] + place
        out += unit
        if pending:
            pending = "tail"
    return out


def capitals(fen):
    if fen is None or abs(fen) >= FEN_LIMIT:
        return OUT_OF_RANGE
    if fen == 0:
        return "零元整"
    yuan, cents = divmod(abs(fen), 100)
    jiao, fen_digit = divmod(cents, 10)
    out = "负" if fen < 0 else ""
    if yuan:
        out += whole_yuan(yuan) + "元"
    if jiao:
        out += DIGITS[jiao] + "角"
    elif yuan and fen_digit:
        out += "零"
    out += DIGITS[fen_digit] + "分" if fen_digit else "整"
    return out


def fen_text(fen):
    sign = "-" if fen < 0 else ""
    return f"{sign}{abs(fen) // 100}.{abs(fen) % 100:02d}"


def margin_rate(margin, total):
    if total == 0:
        return "—"
    tenths = Fraction(margin * 1000, total)
    rounded = int(abs(tenths) + Fraction(1, 2)) * (1 if tenths >= 0 else -1)
    sign = "-" if rounded < 0 else ""
    return f"{sign}{abs(rounded) // 10}.{abs(rounded) % 10}%"


def random_amount(rng):
    kind = rng.randrange(10)
    sign = "-" if rng.random() < 0.2 else ""
    if kind == 0:
        return rng.choice(["0", "-0", "0.005", "-0.005", "0.0049", "999999999999.99",
                           "999999999999.994", "999999999999.995", "-999999999999.995",
                           "1e+012", "1.#INF", "-1.#INF", "-1.#IND", "1.#QNAN", "", "abc",
                           "1e5", "12 ", "1.2.3"])
    if kind == 1:
        mantissa = str(rng.randrange(1, 10**rng.randrange(1, 14)))
        point = mantissa[0] + ("." + mantissa[1:] if len(mantissa) > 1 else "")
        return f"{sign}{point}e{rng.choice('+-')}{rng.randrange(0, 16):03d}"
    # Whole yuan with many zeros, so that every zero pattern across 万 and 亿 turns up.
    length = rng.randrange(0, 13)
    whole = "".join(rng.choice("0000001234567895") for _ in range(length)).lstrip("0") or "0"
    if length and whole == "0":
        whole = str(rng.randrange(1, 10))
    fraction = "".join(rng.choice("0001234595") for _ in range(rng.randrange(0, 5)))
    if kind == 2:
        fraction = fraction[:2].ljust(2, "0") + "5"  # exactly half a fen
    return sign + whole + ("." + fraction if fraction else "")


def check_probe(probe, rng, count):
    amounts = [random_amount(rng) for _ in range(count)]
    result = subprocess.run([probe], input="".join(a + "\n" for a in amounts),
                            capture_output=True, text=True, encoding="utf-8", check=True)
    lines = result.stdout.split("\n")[:-1]
    if len(lines) != len(amounts):
        return [f"probe wrote {len(lines)} lines for {len(amounts)} amounts"]
    failures = []
    for amount, line in zip(amounts, lines):
        fen = to_fen(amount)
        expected = f"{'none' if fen is None else fen}\t{capitals(fen)}"
        if line != expected:
            failures.append(f"{amount!r}: C++ {line!r}, reference {expected!r}")
    return failures


MODULE_PIXELS = {"P16": (16, 8), "P12.5": (32, 16), "P10": (32, 16), "5.0": (64, 32),
                 "3.75": (64, 32)}
OPTIONS = ("--width", "--height", "--card", "--psu-price", "--module-price", "--frame-price",
           "--other", "--price")
WORKED_EXAMPLE = dict(zip(OPTIONS, ("5.2", "2.1", "1500", "75", "95", "30", "500", "2800")))


def random_price(rng):
    roll = rng.random()
    if roll < 0.1:
        return ""
    if roll < 0.15:
        return rng.choice(["1e11", "-300000", "0.005"])
    digits = "".join(rng.choice("000123456789") for _ in range(rng.randrange(1, 8))).lstrip("0")
    scale = rng.randrange(0, 4)
    value = Decimal(int(digits or "0")).scaleb(-scale)
    return str(value.normalize()) if value else "0"


def random_size(rng, largest):
    # Now and then too small for one module of the larger types.
    return f"{rng.uniform(0.05, 0.5) if rng.random() < 0.2 else rng.uniform(0.5, largest):.3f}"


def random_request(rng):
    request = {"--width": random_size(rng, 60), "--height": random_size(rng, 30)}
    for option in OPTIONS[2:]:
        request[option] = random_price(rng)
    if rng.random() < 0.5:
        request["--price"] = str(rng.randrange(500, 500000))  # mostly above the cost
    return request


def random_buyer(rng):
    """Buyer options for a 报价单: a customer, up to three extra lines and maybe a tax rate."""
    buyer = {"--customer": rng.choice(["甲公司", "<b>乙&丙\"</b>", ""]), "--extra": []}
    for _ in range(rng.randrange(4)):
        amount = f"{rng.uniform(-5000, 20000):.{rng.randrange(4)}f}"
        buyer["--extra"].append(f"{rng.choice(['安装调试费', '运输费', '优惠'])}={amount}")
    rate = rng.choice(["", "13", "6", "3", "1.5", "0.0125", "100"])
    if rate:
        buyer["--tax-rate"] = rate
    return buyer


def expected_totals(total, cost, buyer, screen):
    """The buyer's members and totals of a quote object, or the problem that stops a sheet;
    `screen` is the one member of its "屏"."""
    extras = []
    lines = []
    for line in buyer.get("--extra", []):
        name, _, amount = line.rpartition("=")
        extras.append({"名称": name, "金额分": str(to_fen(amount))})
        lines.append({"名称": name, "规格": "", "数量": "1", "单位": "",
                      "单价分": str(to_fen(amount)), "金额分": str(to_fen(amount))})
    subtotal = total + sum(int(extra["金额分"]) for extra in extras)
    rate = buyer.get("--tax-rate", "")
    tax = 0
    if rate:
        exact = Decimal(subtotal) * Decimal(rate) / 100
        tax = int(exact.quantize(Decimal(1), rounding=ROUND_HALF_UP))
    payable = subtotal + tax
    if payable < 0:
        return None, "低于 0"
    if payable >= FEN_LIMIT:
        return None, "超出范围"
    return {
        "毛利": fen_text(subtotal - cost),
        "毛利率": margin_rate(subtotal - cost, subtotal),
        "客户": buyer.get("--customer", ""), "项目": "", "联系人": "", "电话": "",
        "附加": extras,
        "屏": [screen],
        "明细": lines,
        "合计分": str(subtotal),
        "税率": rate,
        "税额分": str(tax),
        "含税合计分": str(payable),
        "应付大写": capitals(payable),
    }, None


def expected_quote(entry, inputs, buyer):
    """The quote object, or the problem, that the reference gives for one preset's results."""
    results = entry["results"]
    across, down = int(results["板长"]), int(results["板高"])
    if across < 1 or down < 1:
        return None, "不足一块单元板"
    total, cost = to_fen(results["总价"]), to_fen(results["成本"])
    prices = {name: Decimal(inputs[name] or "0")
              for name in ("板单价", "电源单价", "控制卡", "边框单价", "其它费用")}
    lines = [Decimal(results["单元板"]) * prices["板单价"],
             Decimal(results["电源块数"]) * prices["电源单价"], prices["控制卡"],
             2 * Decimal(results["边框长"]) * prices["边框单价"],
             2 * Decimal(results["边框高"]) * prices["边框单价"], prices["其它费用"]]
    line_fen = [(line * 100).quantize(Decimal(1), rounding=ROUND_HALF_UP) for line in lines]
    if total is None or cost is None or any(abs(f) >= FEN_LIMIT for f in line_fen):
        return None, "金额超出范围"
    pixels = MODULE_PIXELS[entry["preset"]["caption"].split(" ")[0]]
    modules = across * down
    screen = {"名称": "", "型号": entry["preset"]["key"], **results,
              "总价分": str(total), "成本分": str(cost)}
    totals, problem = expected_totals(total, cost, buyer, screen)
    if problem:
        return None, problem
    return {
        "分辨率": f"{across * pixels[0]}×{down * pixels[1]}",
        "最大功率瓦": str(modules * 25),
        "电源订货数": str(-(-modules // 8)),
        "总价分": str(total),
        "成本分": str(cost),
        "毛利": totals.pop("毛利"),
        "毛利率": totals.pop("毛利率"),
        "总价大写": capitals(total),
        **totals,
    }, None


def run_json(program, args):
    result = subprocess.run([program, "--format", "json", *args], capture_output=True, text=True,
                            encoding="utf-8")
    if result.returncode != 0:
        raise RuntimeError(f"{args}: exit {result.returncode}: {result.stderr}")
    return json.loads(result.stdout)


def request_args(request):
    words = []
    for option, value in request.items():
        for text in value if isinstance(value, list) else [value]:
            words += [option, text]
    return words


def check_quote_program(program, rng, count):
    failures = []
    worked = run_json(program, ["--preset", "按钮1", *request_args(WORKED_EXAMPLE)])["quote"]
    if (worked["毛利"], worked["毛利率"], worked["总价大写"]) != (
            "7307.60", "23.2%", "叁万壹仟肆佰肆拾玖元陆角整"):
        failures.append(f"worked example: {worked}")
    requests = [(WORKED_EXAMPLE, {})] + [
        (random_request(rng), random_buyer(rng) if rng.random() < 0.5 else {})
        for _ in range(count)]
    for request, buyer in requests:
        # Without --preset: every preset's quote in one document.
        document = run_json(program, request_args(request) + request_args(buyer))
        for entry in document["quotes"]:
            quote, problem = expected_quote(entry, document["inputs"], buyer)
            got = (entry.get("quote"), entry.get("quote_problem"))
            # A problem is told in a sentence; the reference knows the words that matter.
            if problem and got[0] is None and got[1] and problem in got[1]:
                continue
            if got != (quote, problem):
                failures.append(f"{request} {buyer} {entry['preset']['key']}: C++ {got}, reference "
                                f"{(quote, problem)}")
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--probe", help="the capital-numerals probe program")
    parser.add_argument("--quote-program", help="pixtallo-quote")
    parser.add_argument("--seed", type=int, default=20261212)
    parser.add_argument("--amounts", type=int, default=20000)
    parser.add_argument("--requests", type=int, default=40)
    options = parser.parse_args()
    rng = random.Random(options.seed)
    failures = []
    if options.probe:
        failures += check_probe(options.probe, rng, options.amounts)
    if options.quote_program:
        failures += check_quote_program(options.quote_program, rng, options.requests)
    for failure in failures[:20]:
        print(failure)
    print(f"{len(failures)} differences (seed {options.seed})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
