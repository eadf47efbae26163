// Writes both sheets for the worked example, for a very large quote and for long profiles into a
// folder, each beside the number of pages it prints on and, for each page, a list of texts that
// page must show, for the browser check.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "documents/grouped_digits.hpp"
#include "documents/sheets.hpp"
#include "engine/fields.hpp"
#include "engine/presets.hpp"
#include "engine/quotation.hpp"
#include "engine/quote/money.hpp"
#include "engine/quote/quote.hpp"
#include "engine/quote/totals.hpp"

namespace {

using namespace pixtallo::engine;
using namespace pixtallo::engine::quote;
using namespace pixtallo::documents;

struct Sample {
    std::string name;
    std::string preset;
    std::vector<std::pair<Field, std::string>> inputs;
    std::vector<std::string> customer_shows;  // known figures, besides those read from the quote
    std::vector<std::string> costing_shows;
    BuyerEntries buyer = {};
    SellerProfile seller = {};
    std::size_t customer_pages = 1;                   // the 成本明细 always takes one
    std::vector<std::string> beside_signatures = {};  // on the 报价单's last page
};

const std::vector<std::pair<Field, std::string>> worked_inputs = {
    {Field::Width, "5.2"},      {Field::Height, "2.1"},  {Field::Card, "1500"},
    {Field::ModulePrice, "95"}, {Field::PsuPrice, "75"}, {Field::FramePrice, "30"},
    {Field::Other, "500"},      {Field::Price, "2800"}};

// A seller who filled in every field, as a real letterhead has them.
SellerProfile full_profile() {
    SellerProfile seller;
    seller.company = "深圳市星辉光电科技有限公司";
    seller.address = "深圳市宝安区西乡街道航城大道 168 号";
    seller.phone = "0755-2888 6666";
    seller.quoted_by = "张伟";
    seller.mobile = "138 0013 8000";
    seller.web = "sales@xinghui-led.cn";
    seller.account_name = "深圳市星辉光电科技有限公司";
    seller.bank = "中国工商银行深圳宝安支行";
    seller.account_number = "4000 0232 0910 0123 456";
    seller.tax_id = "91440300MA5XXXXX0K";
    seller.tax_note = "以上价格含13%增值税专用发票";
    seller.payment = "签订合同后预付 30%，发货前付清余款";
    seller.delivery = "收到预付款后 15 个工作日内发货";
    seller.warranty = "整屏质保两年，终身维护";
    seller.remarks = "价格含标准包装，不含钢结构及土建";
    return seller;
}

BuyerEntries buyer_with_extras() {
    BuyerEntries buyer;
    buyer.customer = "甲公司";
    buyer.project = "会议室室内全彩屏";
    buyer.contact = "李经理";
    buyer.phone = "139 0000 1111";
    buyer.tax_rate = "13";
    buyer.lines = {lump_sum("安装调试费", "3000"), lump_sum("运输费", "800"),
                    lump_sum("优惠", "-500")};
    return buyer;
}

// The longest letterhead and terms a seller is likely to keep: every term of a few lines.
SellerProfile long_profile() {
    SellerProfile seller = full_profile();
    seller.company = "深圳市星辉光电显示科技股份有限公司华南营销服务中心";
    seller.address = "深圳市宝安区西乡街道航城大道 168 号星辉科技园 A 栋 12 楼";
    seller.payment =
        "签订合同后三个工作日内预付合同总额的 30%；\n"
        "货到现场验收合格后付至 95%，余款 5% 作为质保金，质保期满后无息付清";
    seller.delivery = "收到预付款后 15 个工作日内发货，运输时间另计";
    seller.warranty = "整屏质保两年，终身维护；质保期内非人为损坏免费维修";
    seller.remarks =
        "价格含标准包装，不含钢结构及土建；\n安装现场须提供 380V 三相电源及网络；\n"
        "如需加急生产，另行协商";
    return seller;
}

// A company name and a project long enough to take two lines each in their blanks.
BuyerEntries long_buyer() {
    BuyerEntries buyer = buyer_with_extras();
    buyer.customer = "广州市天河区国际会议展览中心运营管理有限公司";
    buyer.project = "三号展厅室内全彩显示屏及大堂迎宾屏更新改造工程";
    return buyer;
}

SellerProfile without_bank(SellerProfile seller) {
    seller.account_name.clear();
    seller.bank.clear();
    seller.account_number.clear();
    seller.tax_id.clear();
    return seller;
}

// `seller` with `lines` lines of 备注.
SellerProfile with_remarks(SellerProfile seller, int lines) {
    seller.remarks.clear();
    for (int line = 1; line <= lines; ++line) {
        seller.remarks +=
            "第 " + std::to_string(line) + " 条：本项说明适用于本报价单所列全部货物与服务\n";
    }
    return seller;
}

const Sample samples[] = {
    {"worked",
     "按钮1",
     worked_inputs,
     {"31,449.60", "叁万壹仟肆佰肆拾玖元陆角整", "16 × 13 = 208 块", "512 × 208",
      "5,200 W（5.2 kW）"},
     {"31,449.60", "24,142.00", "7,307.60", "23.2%", "19,760.00", "1,950.00", "1,500.00", "307.20",
      "124.80", "500.00"}},
    // The whole 报价单: the letterhead, the buyer, three extra lines, 13 % tax, the terms, the
    // bank and the places to sign and stamp.
    {"complete",
     "按钮1",
     worked_inputs,
     {"深圳市星辉光电科技有限公司",
      "甲公司",
      "会议室室内全彩屏",
      "李经理",
      "安装调试费",
      "3,000.00",
      "-500.00",
      "34,749.60",
      "增值税（13%）",
      "4,517.45",
      "39,267.05",
      "叁万玖仟贰佰陆拾柒元零伍分",
      "以上价格含13%增值税专用发票",
      "付款方式：签订合同后预付30%",
      "中国工商银行深圳宝安支行",
      "91440300MA5XXXXX0K",
      "张伟",
      "手机：13800138000",
      "客户确认",
      "盖章"},
     {"甲公司", "34,749.60", "10,607.60", "30.5%", "附加项目自身的成本未计入成本"},
     buyer_with_extras(),
     full_profile(),
     1,
     {"收款信息", "中国工商银行深圳宝安支行"}},
    // Near the largest total a quote takes, sold below cost: the longest figures and capitals,
    // and the warning.
    {"large",
     "5.0-3590",
     {{Field::Width, "1999.987654321"},
      {Field::Height, "1499.123456789"},
      {Field::Card, "98765432.1"},
      {Field::ModulePrice, "36999.99"},
      {Field::PsuPrice, "987.65"},
      {Field::FramePrice, "876.54"},
      {Field::Other, "87654321.99"},
      {Field::Price, "299999.97"}},
     {},
     {}},
    // The longest profile and buyer that still print on one page, the terms in a smaller type.
    {"long",
     "按钮1",
     worked_inputs,
     {"国际会议展览中心运营管理有限公司", "大堂迎宾屏更新改造工程", "余款5%作为质保金",
      "如需加急生产，另行协商", "39,267.05"},
     {"三号展厅室内全彩显示屏"},
     long_buyer(),
     long_profile(),
     1,
     {"收款信息", "中国工商银行深圳宝安支行"}},
    // Two pages: the signatures go over with the bank details, never alone.
    {"twenty-remarks",
     "按钮1",
     worked_inputs,
     {"第 1 条：本项说明", "第 20 条：本项说明", "39,267.05"},
     {},
     buyer_with_extras(),
     with_remarks(full_profile(), 20),
     2,
     {"收款信息", "中国工商银行深圳宝安支行"}},
    // Without bank details, thirty lines: the signatures go over with the terms.
    {"thirty-remarks-no-bank",
     "按钮1",
     worked_inputs,
     {"第 1 条：本项说明", "39,267.05"},
     {},
     buyer_with_extras(),
     with_remarks(without_bank(full_profile()), 30),
     2,
     {"第 30 条：本项说明"}},
};

// The texts printed page `page` of `pages` must show: its number, and on the 报价单's last page the
// places to sign with what goes over with them.
std::string page_expected(SheetKind kind, const Sample& sample, std::size_t page,
                          std::size_t pages) {
    std::string expected =
        "第 " + std::to_string(page) + " 页 / 共 " + std::to_string(pages) + " 页\n";
    if (kind == SheetKind::Customer && page == pages) {
        expected += "报价人\n客户确认\n盖章\n";
        for (const std::string& text : sample.beside_signatures) {
            expected += text + "\n";
        }
    }
    return expected;
}

bool write_file(const std::filesystem::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_sample_sheets FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const SheetHeading heading{"20261212-154938", "2026年12月12日"};
    for (const Sample& sample : samples) {
        const PresetEntry* preset = find_preset(sample.preset);
        FieldTexts fields;
        for (const auto& [field, text] : sample.inputs) {
            fields.write(field, text);
        }
        QuotationProcedure(preset->preset).run(fields);
        const auto made = make_quote(*preset, fields);
        if (const auto* none = std::get_if<NoQuote>(&made)) {
            std::cerr << sample.name << ": no quote: " << none->reason << "\n";
            return 1;
        }
        const Quote& quote = std::get<Quote>(made);
        const auto made_totals = make_totals(quote, sample.buyer);
        if (const auto* problem = std::get_if<TotalsProblem>(&made_totals)) {
            std::cerr << sample.name << ": no sheet: " << problem->message << "\n";
            return 1;
        }
        const Totals& totals = std::get<Totals>(made_totals);
        const std::string total = fen_to_grouped_text(quote.total);
        const std::string cost = fen_to_grouped_text(quote.cost);
        const std::string margin = fen_to_grouped_text(totals.margin);
        const std::string modules = "= " + grouped_count(quote.modules) + " 块";
        std::pair<SheetKind, std::vector<std::string>> sheets[] = {
            {SheetKind::Customer,
             {heading.number, total, totals.payable_in_capitals, quote.screen_area, modules,
              "本报价有效期：30天"}},
            {SheetKind::Costing,
             {heading.number, total, cost, margin, totals.margin_rate, totals.payable_in_capitals,
              modules, fen_to_grouped_text(quote.costing[0].amount), "内部资料，请勿外传",
              "由于各厂家板材用料各有差异，以上计算结果仅供参考。",
              totals.margin < 0 ? "注意：毛利为负，报价低于成本。" : "毛利率"}},
        };
        sheets[0].second.insert(sheets[0].second.end(), sample.customer_shows.begin(),
                                sample.customer_shows.end());
        sheets[1].second.insert(sheets[1].second.end(), sample.costing_shows.begin(),
                                sample.costing_shows.end());
        for (const auto& [kind, shown] : sheets) {
            const std::string stem =
                sample.name + (kind == SheetKind::Customer ? "-customer" : "-costing");
            std::string expected;
            for (const std::string& text : shown) {
                expected += text + "\n";
            }
            const std::size_t pages = kind == SheetKind::Customer ? sample.customer_pages : 1;
            bool written =
                write_file(folder / (stem + ".html"), sheet_html(kind, {quote, totals, sample.buyer,
                                                                        sample.seller, heading})) &&
                write_file(folder / (stem + ".expected"), expected) &&
                write_file(folder / (stem + ".pages"), std::to_string(pages) + "\n");
            for (std::size_t page = 1; page <= pages; ++page) {
                written = written && write_file(folder / (stem + ".page-" + std::to_string(page)),
                                                page_expected(kind, sample, page, pages));
            }
            if (!written) {
                std::cerr << stem << ": cannot write into " << folder << "\n";
                return 1;
            }
        }
    }
    return 0;
}
