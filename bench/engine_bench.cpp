// Side-by-side costs of the engine's conversions and the standard library's, on the same inputs,
// and of one whole quotation run, and of making a quote, its sheets, and keeping a sheet on disk.

#include <array>
#include <benchmark/benchmark.h>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "documents/project_job.hpp"
#include "documents/project_json.hpp"
#include "documents/sheet_heading.hpp"
#include "documents/sheets.hpp"
#include "engine/convert.hpp"
#include "engine/presets.hpp"
#include "engine/product.hpp"
#include "engine/quotation.hpp"
#include "engine/quote/job.hpp"
#include "engine/quote/quote.hpp"
#include "engine/quote/totals.hpp"

#if defined(__unix__)
#include "launch/quote_history.hpp"
#include "launch/xdg/xdg_process_services.hpp"
#endif

namespace {

using namespace pixtallo::engine;

// 1,000 varied doubles: a quarter each of random bit patterns, prices and sizes as typed,
// quotation-like products, and magnitudes across the whole range.
const std::vector<double>& varied_doubles() {
    static const std::vector<double> values = [] {
        std::mt19937_64 random(2026);
        std::vector<double> out;
        while (out.size() < 1000) {
            const double bits = std::bit_cast<double>(random());
            const double typed = static_cast<double>(random() % 1'000'000) / 100.0;
            const double product = typed * (static_cast<double>(random() % 10'000) / 1000.0);
            const double scaled = std::ldexp(1.0 + static_cast<double>(random() % 1000) / 1000.0,
                                             static_cast<int>(random() % 2000) - 1000);
            for (double x : {bits, typed, product, scaled}) {
                if (std::isfinite(x)) {
                    out.push_back(x);
                }
            }
        }
        out.resize(1000);
        return out;
    }();
    return values;
}

// The same doubles as shortest ASCII texts, which both readers understand.
const std::vector<std::string>& varied_texts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (double x : varied_doubles()) {
            std::array<char, 32> buffer{};
            const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr;
            out.emplace_back(buffer.data(), end);
        }
        return out;
    }();
    return texts;
}

void real_form(benchmark::State& state) {
    for (auto _ : state) {
        for (double x : varied_doubles()) {
            benchmark::DoNotOptimize(number_to_text(x));
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(real_form)->Name("number_to_text(real) x1000");

void to_chars_shortest(benchmark::State& state) {
    std::array<char, 32> buffer{};
    for (auto _ : state) {
        for (double x : varied_doubles()) {
            benchmark::DoNotOptimize(
                std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(to_chars_shortest)->Name("std::to_chars(shortest) x1000");

void text_to_number_bench(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : varied_texts()) {
            benchmark::DoNotOptimize(text_to_number(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(text_to_number_bench)->Name("text_to_number x1000");

void from_chars_bench(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : varied_texts()) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(from_chars_bench)->Name("std::from_chars x1000");

// The inputs of the worked example, as typed.
FieldTexts worked_example_inputs() {
    FieldTexts fields;
    const std::pair<Field, const char*> inputs[] = {
        {Field::Width, "5.2"},   {Field::Height, "2.1"},     {Field::Card, "1500"},
        {Field::PsuPrice, "75"}, {Field::ModulePrice, "95"}, {Field::FramePrice, "30"},
        {Field::Other, "500"},   {Field::Price, "2800"},
    };
    for (const auto& [field, text] : inputs) {
        fields.write(field, text);
    }
    return fields;
}

void quotation_run(benchmark::State& state) {
    FieldTexts fields = worked_example_inputs();
    const QuotationProcedure procedure(find_preset("P10-4090")->preset);
    for (auto _ : state) {
        procedure.run(fields);
        benchmark::DoNotOptimize(fields.text(Field::Total).data());
    }
}
BENCHMARK(quotation_run)->Name("QuotationProcedure run");

// The fields of the worked example after a click on P10 4090边框.
FieldTexts worked_example_fields() {
    FieldTexts fields = worked_example_inputs();
    QuotationProcedure(find_preset("P10-4090")->preset).run(fields);
    return fields;
}

// A buyer with three extra lines and 13 % tax, and a seller who filled in every field with a
// text of a real letterhead's length: the largest sheet a salesperson makes.
quote::BuyerEntries full_entries() {
    quote::BuyerEntries buyer{"甲公司", "会议室室内全彩屏", "李经理", "139 0000 1111", "13", {}};
    buyer.lines = {quote::lump_sum("安装调试费", "3000"), quote::lump_sum("运输费", "800"),
                    quote::lump_sum("优惠", "-500")};
    return buyer;
}

quote::SellerProfile full_profile() {
    quote::SellerProfile seller;
    for (const quote::ProfileField& field : quote::profile_fields()) {
        seller.*field.member = "深圳市宝安区西乡街道航城大道 168 号 " + std::string(field.key);
    }
    return seller;
}

// What the window does for Ctrl+P, but for writing the files: the quote from the fields of the
// worked example, then the customer sheet and the costing sheet. Well under 50 ms is the aim.
void quote_and_sheets(benchmark::State& state) {
    const FieldTexts fields = worked_example_fields();
    const PresetEntry& preset = *find_preset("P10-4090");
    const pixtallo::documents::SheetHeading heading{"20261212-154938", "2026年12月12日"};
    const quote::BuyerEntries buyer = full_entries();
    const quote::SellerProfile seller = full_profile();
    for (auto _ : state) {
        const auto made = quote::make_quote(preset, fields);
        const quote::Quote& q = std::get<quote::Quote>(made);
        const quote::Totals totals = std::get<quote::Totals>(quote::make_totals(q, buyer));
        const std::string customer =
            pixtallo::documents::customer_sheet_html({q, totals, buyer, seller, heading});
        const std::string costing =
            pixtallo::documents::costing_sheet_html({q, totals, buyer, seller, heading});
        benchmark::DoNotOptimize(customer.data());
        benchmark::DoNotOptimize(costing.data());
    }
}
BENCHMARK(quote_and_sheets)->Name("make_quote + both sheets")->Unit(benchmark::kMicrosecond);

// The largest job a salesperson sends: ten screens of presets and starter products over varied
// sizes and twelve item lines.
struct LargestJob {
    std::vector<quote::Screen> screens;
    quote::BuyerEntries buyer;
};

LargestJob largest_job() {
    LargestJob job;
    const auto& grid = presets_in_grid_order();
    for (std::size_t i = 0; job.screens.size() < 10; ++i) {
        const quote::QuotedModel model =
            i % 2 == 0 ? quote::preset_model(*grid[i % grid.size()])
                       : *quote::product_model(starter_catalogue()[i % starter_catalogue().size()]);
        const quote::ScreenInputs inputs = {std::to_string(2 + i % 5) + ".5", "2.1", "1500", "95",
                                            "75", "30", "500", "2800"};
        job.screens.push_back(std::get<quote::Screen>(
            quote::quote_screen("屏" + std::to_string(i + 1), model, inputs)));
    }
    job.buyer = full_entries();
    job.buyer.lines.clear();
    for (int i = 0; i < 12; ++i) {
        job.buyer.lines.push_back({"接收卡" + std::to_string(i), "A8s", "26.5", "张", "85.75"});
    }
    return job;
}

const pixtallo::documents::SheetHeading job_heading{"20261212-154938", "2026年12月12日"};

// The largest job quoted and made into its 报价单. Under 5 ms is the aim.
void job_sheet(benchmark::State& state) {
    const LargestJob job = largest_job();
    const quote::SellerProfile seller = full_profile();
    for (auto _ : state) {
        const quote::Totals totals =
            std::get<quote::Totals>(quote::make_totals(job.screens, job.buyer));
        const std::string customer = pixtallo::documents::customer_sheet_html(
            {job.screens.front().quote, totals, job.buyer, seller, job_heading, job.screens});
        benchmark::DoNotOptimize(customer.data());
    }
}
BENCHMARK(job_sheet)->Name("10 screens + 12 lines: 报价单")->Unit(benchmark::kMicrosecond);

// The same job from its project file: read, every screen quoted again, and the 报价单 made, as
// pixtallo-quote --quote-file does. Under 5 ms is the aim.
void project_file_sheet(benchmark::State& state) {
    namespace documents = pixtallo::documents;
    const LargestJob job = largest_job();
    const quote::SellerProfile seller = full_profile();
    const quote::Totals totals =
        std::get<quote::Totals>(quote::make_totals(job.screens, job.buyer));
    const std::string file = documents::project_json(documents::sheet_project(
        {job.screens.front().quote, totals, job.buyer, seller, job_heading, job.screens}));
    for (auto _ : state) {
        const documents::Project project =
            std::get<documents::Project>(documents::read_project_json(file));
        const documents::ProjectJob quoted =
            std::get<documents::ProjectJob>(documents::quote_project(project));
        const std::string customer =
            documents::customer_sheet_html({quoted.screens.front().quote, quoted.totals,
                                            project.buyer, seller, job_heading, quoted.screens});
        benchmark::DoNotOptimize(customer.data());
    }
}
BENCHMARK(project_file_sheet)
    ->Name("10 screens + 12 lines: project file to 报价单")
    ->Unit(benchmark::kMicrosecond);

#if defined(__unix__)
// Ctrl+P up to the opener: the quote, the customer sheet, and the file kept in the history folder
// of a scratch home, named from the clock as the window names it. Each file is removed untimed, so
// every iteration writes under a free name.
void sheet_kept_in_history(benchmark::State& state) {
    char home[] = "/tmp/pixtallo-bench-XXXXXX";
    if (::mkdtemp(home) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    ::setenv("HOME", home, 1);
    ::setenv("XDG_CONFIG_HOME", (std::string(home) + "/.config").c_str(), 1);
    std::ostringstream errors;
    pixtallo::launch::xdg::XdgProcessServices services("", errors);
    const FieldTexts fields = worked_example_fields();
    const PresetEntry& preset = *find_preset("P10-4090");
    const quote::BuyerEntries buyer = full_entries();
    const quote::SellerProfile seller = full_profile();
    for (auto _ : state) {
        const auto made = quote::make_quote(preset, fields);
        const quote::Quote& q = std::get<quote::Quote>(made);
        const quote::Totals totals = std::get<quote::Totals>(quote::make_totals(q, buyer));
        const CalendarTime now = services.local_time();
        const pixtallo::launch::PathOrProblem kept =
            pixtallo::launch::keep_new_file(services, [&](int copy) {
                const std::string number = pixtallo::documents::sheet_number(now, copy);
                return std::pair{pixtallo::documents::sheet_file_name("报价单", number),
                                 pixtallo::documents::customer_sheet_html(
                                     {q,
                                      totals,
                                      buyer,
                                      seller,
                                      {number, pixtallo::documents::sheet_date(now)}})};
            });
        if (!kept.problem.empty()) {
            state.SkipWithError(kept.problem.c_str());
            break;
        }
        state.PauseTiming();
        std::remove(kept.path.c_str());
        state.ResumeTiming();
    }
    std::filesystem::remove_all(home);
}
BENCHMARK(sheet_kept_in_history)
    ->Name("make_quote + customer sheet written to the history")
    ->Unit(benchmark::kMicrosecond);
#endif

}  // namespace

BENCHMARK_MAIN();
