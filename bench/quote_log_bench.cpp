// The quote history's search: a log of 10,000 rows read and filtered (aim: under 50 ms), beside
// its floor, the same bytes through the CSV reader alone.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

#include "documents/quote_log_records.hpp"
#include "documents/quote_log_row.hpp"
#include "text/byte_source.hpp"
#include "text/csv/csv_reader.hpp"

namespace {

// Rows as the window writes them, customers and models varied so the search has work to do.
std::string log_of_rows(int rows) {
    std::string log = pixtallo::documents::quote_log_start();
    char row[512];
    for (int i = 0; i < rows; ++i) {
        std::snprintf(row, sizeof row,
                      "2026%02d%02d-%06d,2026-%02d-%02d 15:49:38,报价单,深圳市第%d光电有限公司,"
                      "大厅屏 %d 期,李经理,\"=\"\"0755-%08d\"\"\",P%d 4090边框,5.2,2.1,5.2,2.16,"
                      "11.232,2800,31449.60,3300.00,34749.60,13%%,39267.05,24142.00,10607.60,"
                      "30.5%%,报价单-%06d-深圳市第%d光电有限公司.html,\r\n",
                      i % 12 + 1, i % 28 + 1, i, i % 12 + 1, i % 28 + 1, i % 97, i % 5, i,
                      i % 16 + 1, i, i % 97);
        log += row;
    }
    return log;
}

const std::string& ten_thousand_rows() {
    static const std::string log = log_of_rows(10'000);
    return log;
}

void read_and_search(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t found = 0;
        for (const auto& record : pixtallo::documents::read_quote_log(ten_thousand_rows())) {
            if (pixtallo::documents::quote_log_record_matches(record, "ＳＨＥＮ 光电 2026-12")) {
                ++found;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(read_and_search)
    ->Name("quote log: 10,000 rows read and searched (aim: under 50 ms)")
    ->Unit(benchmark::kMillisecond);

void csv_reader_floor(benchmark::State& state) {
    for (auto _ : state) {
        pixtallo::text::MemorySource source(ten_thousand_rows());
        pixtallo::text::csv::CsvReader reader(source);
        std::size_t cells = 0;
        while (reader.next()) {
            cells += reader.row().size();
        }
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK(csv_reader_floor)
    ->Name("quote log: the same rows through the CSV reader alone")
    ->Unit(benchmark::kMillisecond);

}  // namespace
