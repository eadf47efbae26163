#include "app/quote/cli/help_text.hpp"

#include <string_view>

#include "app/quote/csv/field_columns.hpp"
#include "app/quote/input_names.hpp"
#include "app/quote/reports/text_table.hpp"
#include "engine/fields.hpp"
#include "engine/presets.hpp"

namespace pixtallo::app::quote::cli {
namespace {

constexpr std::string_view usage = R"(Usage:
  pixtallo-quote --preset KEY [FIELD OPTIONS] [--format text|csv|json]
  pixtallo-quote --preset KEY [FIELD OPTIONS] --format html [--sheet SHEET]
                 [BUYER OPTIONS] [--profile FILE]
  pixtallo-quote --preset KEY [FIELD OPTIONS] --format pdf|png --output FILE
                 [--browser PATH] [--sheet SHEET] [BUYER OPTIONS]
                 [--profile FILE]
  pixtallo-quote [--preset KEY] [FIELD OPTIONS] --format json [BUYER OPTIONS]
  pixtallo-quote [FIELD OPTIONS] [--format text|csv|json]
  pixtallo-quote --batch [FILE] [--format csv|json] [--classic] [--bom] [--quiet]
  pixtallo-quote --quote-file FILE [--format text|json|html|pdf|png] [--sheet SHEET]
                 [--profile FILE]
  pixtallo-quote --history [TEXT] [--format text|csv|json] [--log FILE]
  pixtallo-quote --help
  pixtallo-quote --version

Quotes an LED screen as the quotation window does. With --preset, one preset;
without it, all fifteen presets side by side for the same request; with
--batch, one quote per row of a CSV file. With --format html, the quote sheet
of one preset, ready to open in a browser and print; with --format pdf or png,
the same sheet printed to a PDF or a picture by a Chromium-family browser.

Options:
  --preset KEY      the preset: its button (按钮1), its caption ("P10 4090边框")
                    or its key (P10-4090) as a person types it: letters in
                    either case, a blank, "-" or "_" between module and frame,
                    the P optional, 5 for 5.0 (p10 4090, 10_4090, 5-3590);
                    with --products, also a product's 名称
  --format FORMAT   text (the default), csv, json, or for one preset only html,
                    pdf or png
  --output FILE     with --format pdf or png (and only there, where it is
                    needed): the file to write; one there is replaced
  --browser PATH    with --format pdf or png: the browser that prints the
                    sheet, in place of the first one installed (Linux: the
                    first of chromium, google-chrome, google-chrome-stable
                    and microsoft-edge on the PATH; Windows: Edge, then
                    Chrome)
  --sheet SHEET     with --format html, pdf or png: customer (the default),
                    the customer's quote sheet (客户报价单); or costing, the
                    internal costing sheet (成本明细)
  --batch [FILE]    quote every row of the CSV FILE, or of standard input when
                    FILE is missing or "-"; --format json writes JSON Lines
  --classic         with --batch: the CSV without the quote figures' and the
                    问题 columns, bad rows left out, as earlier versions
                    wrote it but for the apostrophe before a typed formula
  --bom             start CSV output with a UTF-8 byte-order mark: use it when
                    the file is to be opened in Excel, which otherwise shows
                    Chinese text as garbage; leave it out for scripts
  --quiet           no warnings about misread or doubtful fields, passed
                    columns or GBK input; errors are still reported
  --profile FILE    with --format html, pdf or png: the seller's profile
                    (letterhead, bank, terms) from FILE, a settings file of
                    either window, in place of the one the window keeps
  --products FILE   with --preset or --batch: your own modules and cabinets,
                    a CSV (UTF-8 or GBK) with the columns 名称, 类型 (单元板
                    or 箱体), 宽, 高 (mm), 像素宽, 像素高, 边框余量 (mm),
                    每电源带 and optionally 功率 (W) and 单价, one per row
  --quote-file FILE quote a whole job: FILE is a project (.json, see below) or
                    a 报价单 or 成本明细 the window or --format html kept
                    (.html), whose quote it reads back
  --history [TEXT]  list the quote log's rows (报价记录.csv, and -2, -3, ...
                    in Documents/Pixtallo, where the window keeps them),
                    newest first: those whose 客户, 项目, 型号, 编号 or 时间
                    hold every blank-separated word of TEXT, in either case
                    and full or half width (ＳＺ finds sz, 2026-12 finds
                    December 2026); every row without TEXT. --format csv
                    adds 联系人, 电话 and 修订自, with a byte-order mark
  --log FILE        with --history: read the log FILE (UTF-8 or GBK) instead
  -h, --help        show this help and exit
  --version         show the version and exit
  --                the next argument is FILE, even if it starts with "-"

Field options, each taking the text as typed into that field of the window:
)";

constexpr std::string_view field_notes = R"(
Buyer options, for --format html, pdf, png and json, as the window's form
before each 报价单 asks them:
  --customer TEXT   客户, also in the window's file name of the sheet
  --project TEXT    项目
  --contact TEXT    联系人
  --phone TEXT      电话
  --tax-rate RATE   税率 in per cent, 0 to 100, up to four decimals (13, 1.5);
                    adds 增值税 and 含税合计. Without it, no tax lines.
  --extra NAME=AMOUNT
                    an item line of 数量 1 in yuan, e.g. 安装调试费=3000,
                    运输费=800, 优惠=-500; up to twelve, in order. AMOUNT is a
                    plain number.

合计 = the screen's 总价 + the lines' 金额; 税额 = 合计 x RATE / 100, rounded
half up at the fen; the amount payable (含税合计, or 合计 without tax) is
written in capitals. 毛利 and 毛利率 are on 合计 before tax; the extra lines'
own costs are not counted. An amount payable below 0 gives no sheet (html, pdf
and png exit 1; json has "quote": null and "quote_problem").

The seller's profile for the sheets comes from the window's settings: on Linux
$XDG_CONFIG_HOME/Pixtallo/pixtallo.ini (~/.config/Pixtallo/pixtallo.ini), on
Windows %APPDATA%\Pixtallo\pixtallo.ini, as filled in through the window's
报价单设置… When there is none, the sheet has no letterhead. While there is
no pixtallo.ini yet, an older version's ~/.config/Pixtallo/Pixtallo.conf is
read instead (the window carries it into pixtallo.ini when it next starts).

With --preset, fields the window would ask about before handing the quote
over are named on standard error, one line each: a text not read whole
("--card (控制卡): '1,500' read as 1"), a 长 or 高 above 1000 (millimetres typed
as metres?), a 长 or 高 too small for one module (no quote), an empty or zero
报价 (the total is 0), and an empty 板单价 while the screen has modules (the cost
leaves them out). A text of nothing but blanks (the full-width space too) is
empty. They change neither the output nor the exit status; --quiet leaves them
out.

A field option takes the next argument as its text, whatever it starts with
(--width -5.2), or the text after "=" (--width=5.2). The text goes to the field
as given; the window's reading of it applies (a leading number counts, the rest
is ignored). A field not given is empty.

Output: text is a table with the window's labels; csv has the columns preset,
button, caption, the eight inputs and the eleven results by field name; json
gives every value as a string. Without --preset, one row or entry per preset.
json's "quote" holds the quote figures, then "客户", "项目", "联系人", "电话",
"附加" (a list of {"名称", "金额分"}), "合计分", "税率", "税额分", "含税合计分"
and "应付大写"; with no extra lines and no tax, 合计分 and 含税合计分 equal
总价分 and 应付大写 equals 总价大写.
html is a self-contained A4 page (nothing run, nothing fetched), numbered and
dated from the local time now (20261212-154938, 2026年12月12日), with the
buyer's entries filled in (still editable in the browser before printing).
When the fields give no quote (e.g. not one whole module fits), or the buyer's
entries stop it, html writes nothing and the reason goes to standard error.
json's "quote" also has "屏" (each screen's 名称, 型号, eleven results, 总价分
and 成本分) and "明细" (each line's 名称, 规格, 数量, 单位, 单价分, 金额分).

A project (--quote-file) is one JSON object; every value is a string as typed
but 版本, and a key left out is an empty field:
  {"格式": "pixtallo-quote", "版本": 1, "客户": "", "项目": "", "联系人": "",
   "电话": "", "税率": "13",
   "产品": [{"名称": "P2.5 室内全彩", "类型": "单元板", "宽": "320",
            "高": "160", "像素宽": "128", "像素高": "64", "边框余量": "40",
            "每电源带": "8", "功率": "30", "单价": ""}],
   "屏": [{"名称": "主屏", "型号": "P10-4090", "长": "5.2", "高": "2.1",
          "控制卡": "1500", "板单价": "95", "电源单价": "75", "边框单价": "30",
          "其它费用": "500", "报价": "2800"}],
   "明细": [{"名称": "接收卡", "规格": "", "数量": "26", "单位": "张",
            "单价": "85"}]}
型号 is a preset (as --preset takes it) or a 名称 in the file's 产品. Every kept
sheet carries its project in <script type="application/json"
id="pixtallo-quote">. An unknown key, a 型号 naming nothing, another 格式, a
版本 above 1, invalid JSON or UTF-8 is named with its place (屏2, 明细1,
产品1) on standard error, nothing is written and the exit status is 1. Its
json "quote" starts with the job's 总价分, 成本分, 毛利 and 毛利率.
pdf and png hand the sheet to the browser, run headless with a new profile of
its own in a temporary folder (removed afterwards; --no-sandbox only when run
as root, where Chromium needs it), and give up on it after 30 seconds. pdf is
the sheet's A4 pages with no browser header or footer, the fonts embedded; png
is one picture of the whole sheet, a page wide (1588 pixels, twice the screen
scale) and as tall as the sheet, as it prints. Nothing goes to standard
output. When no browser is found, or it fails or writes no whole PDF or PNG,
the reason goes to standard error, nothing is written at --output, and the
exit status is 1.

Presets, in the window's order:
)";

constexpr std::string_view batch_notes = R"(
Batch input: CSV as RFC 4180 has it, LF or CRLF line ends, in UTF-8 or in
GB18030, which includes GBK, as a Chinese Excel saves CSV (逗号分隔). It is
read as UTF-8 when it starts with a UTF-8 byte-order mark or when its first
row with a non-ASCII byte is valid UTF-8; otherwise as GB18030, and standard
error says so once ("read as GB18030 (GBK); save as 'CSV UTF-8' to avoid
this"). A later row that is not valid in that encoding is a bad row. The output
is always UTF-8.

The first row names the columns, in any order: the preset (preset, 型号 or
规格), and the input fields by field name, the option's name or the window's
label (长, width or 屏长(米):, ...; the label with or without its colon, its
C、 or D、 and its unit); blanks and a byte-order mark around a name do not
count. 长 and 高 must have a column. Any other column (客户, 项目, 备注, ...) is
passed through to the output, in its place, and named once on standard error,
so that a misspelt field is seen. Any other field without a column is empty.
Cells are field texts exactly as written; a quote inside an unquoted cell is
kept as text. Empty lines are skipped.

A field whose text is not read whole is named on standard error with its line
and column ("1,500" is read as 1, "5.2m" as 5.2, "abc" as 0), and so is a 长 or
高 above 1000 (millimetres typed as metres?) or one that gives more modules than
the quote can count. The quote is still made; warnings change neither the
results nor the exit status. At most 20 lines per column, then a count; the
row's 问题 cell (or "warnings") gives each of them in full, in the window's
Chinese ("报价 '1,850' 读作 1"), and also an empty or zero 报价, an empty 板单价
and a 长 or 高 too small for one module, for the fields with a column.

Batch output, on standard output: a header repeating the input columns as
given, then the result columns
)";

constexpr std::string_view output_notes = R"(
then the quote figures 分辨率,最大功率瓦,电源订货数,毛利,毛利率,总价大写 (empty
when the row gives no quote) and 问题, then one row per input row, in the
input's order. A bad row keeps its place: its input cells, empty results and
figures, and why in 问题, in Chinese; a good row's 问题 holds its field
warnings, or is empty. With --classic neither the figures nor 问题, and only
the good rows. In both CSV forms an input cell that begins with =, +, -, @, a
tab or a CR gets an apostrophe in front, so that a spreadsheet never runs it
as a formula; results and figures stay numbers.
With --format json, one JSON object per line and per input row instead: "line"
(the row's line), each passed-through column by its header name, then
"preset", "inputs", "results" and "quote" as for one quote and "warnings" (a
list); for a bad row "problem" instead. A cell is quoted only when it holds a
comma, a quote, a CR or an LF. Lines end in CRLF, with --batch and with
--format csv alike.

A bad row is reported on standard error as "pixtallo-quote: FILE:LINE: problem"
(FILE is <stdin> for standard input, LINE the line the row starts on): a wrong
number of cells, an unknown preset, text after a closing quote, a NUL byte,
text not valid in the input's encoding, a row over 1 MiB, a quoted cell still
open at the end of input. An empty input, or a header without a preset, 长 or
高 column or with a field named twice, stops the batch before any output.

Exit status:
  0  every quote was written
  1  a bad row, a bad or unreadable file or profile, no quote for --format html,
     pdf or png, no browser or one that failed, or output that could not be
     written
  2  usage error

Examples:
  pixtallo-quote --preset P10-4090 --width 5.2 --height 2.1 --card 1500 \
      --module-price 95 --psu-price 75 --frame-price 30 --other 500 --price 2800
  pixtallo-quote --width 5.2 --height 2.1 --price 2800 --format csv
  pixtallo-quote --preset P10-4090 --width 5.2 --height 2.1 --price 2800 \
      --format html > 报价单.html
  pixtallo-quote --preset P10-4090 --width 5.2 --height 2.1 --price 2800 \
      --format html --customer 甲公司 --extra 安装调试费=3000 --extra 优惠=-500 \
      --tax-rate 13 > 报价单-甲公司.html
  pixtallo-quote --preset P10-4090 --width 5.2 --height 2.1 --price 2800 \
      --format pdf --customer 甲公司 --output 报价单-甲公司.pdf
  printf 'preset,width,height\nP10-4090,5.2,2.1\n' | pixtallo-quote --batch
  pixtallo-quote --batch 报价.csv --bom > 报价结果.csv
  pixtallo-quote --batch 报价.csv --format json --quiet > quotes.jsonl
  pixtallo-quote --history "甲公司 2026-12"
)";

}  // namespace

std::string help_text() {
    std::string text(usage);
    reports::TextTable fields({reports::Align::Left, reports::Align::Left, reports::Align::Left});
    for (const InputName& input : input_names) {
        fields.add_row({"  --" + std::string(input.ascii) + " TEXT",
                        std::string(engine::field_name(input.field)),
                        std::string(engine::field_label(input.field))});
    }
    fields.render(text);
    text += field_notes;
    reports::TextTable presets({reports::Align::Left, reports::Align::Left, reports::Align::Left});
    for (const engine::PresetEntry* preset : engine::presets_in_grid_order()) {
        presets.add_row({"  " + std::string(preset->key), std::string(preset->button),
                         std::string(preset->caption)});
    }
    presets.render(text);
    text += batch_notes;
    text += "  ";
    csv::append_field_names(text, engine::result_fields);
    text += ';';
    text += output_notes;
    return text;
}

}  // namespace pixtallo::app::quote::cli
