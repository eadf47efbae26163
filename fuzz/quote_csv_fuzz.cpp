// pixtallo-quote's batch on arbitrary bytes, as they come (UTF-8 or GB18030, as the first non-ASCII
// row decides) and after a GBK header (the GB18030 path), in each output form: nothing is thrown,
// the output is UTF-8, the full CSV has exactly one row per input row, good or bad, with the
// input's columns (passed-through ones included) plus the results, the quote figures and 问题,
// --classic has one row per good row and a message per bad one, without the figures, JSON Lines
// gives one valid object per input row with one member per passed-through column, and warnings
// change neither output nor exit status.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/quote/batch/batch.hpp"
#include "app/quote/batch/column_map.hpp"
#include "app/quote/diagnostics.hpp"
#include "app/quote/io/byte_source.hpp"
#include "app/quote/io/output_buffer.hpp"
#include "fuzz/fuzz_check.hpp"
#include "text/csv/csv_reader.hpp"
#include "text/utf8.hpp"

namespace {

using namespace pixtallo::app::quote;

struct RowCount {
    std::size_t rows = 0;  // after the header
    std::size_t first_row_cells = 0;
    bool same_cells_everywhere = true;
};

RowCount count_rows(std::string_view bytes) {
    pixtallo::text::MemorySource source(bytes);
    pixtallo::text::csv::CsvReader reader(source);
    RowCount count;
    bool header = true;
    while (reader.next()) {
        if (header) {
            count.first_row_cells = reader.row().size();
            header = false;
            continue;
        }
        ++count.rows;
        count.same_cells_everywhere =
            count.same_cells_everywhere && reader.row().size() == count.first_row_cells;
    }
    return count;
}

// A JSON value's syntax, from `at`; false when it is not one. Strings are taken as the writer
// escapes them.
class JsonChecker {
  public:
    explicit JsonChecker(std::string_view text) : text_(text) {}

    // The number of members of the object that is the whole text, or -1 when it is not one.
    long top_level_members() {
        long members = 0;
        if (!object(&members) || at_ != text_.size()) {
            return -1;
        }
        return members;
    }

  private:
    bool eat(std::string_view token) {
        if (text_.substr(at_, token.size()) != token) {
            return false;
        }
        at_ += token.size();
        return true;
    }
    void blanks() {
        while (at_ < text_.size() && text_[at_] == ' ') {
            ++at_;
        }
    }
    bool string() {
        if (!eat("\"")) {
            return false;
        }
        while (at_ < text_.size() && text_[at_] != '"') {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c < 0x20) {
                return false;  // control characters must be escaped
            }
            at_ += c == '\\' ? 2 : 1;
        }
        return eat("\"");
    }
    bool value() {
        blanks();
        if (at_ < text_.size() && text_[at_] == '{') {
            return object(nullptr);
        }
        if (eat("null")) {
            return true;
        }
        if (eat("[")) {
            return array();
        }
        if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
                ++at_;
            }
            return true;
        }
        return string();
    }
    // After its "[": strings and other values, comma-separated, then "]".
    bool array() {
        for (bool first = true;; first = false) {
            blanks();
            if (eat("]")) {
                return true;
            }
            if ((!first && !eat(",")) || !value()) {
                return false;
            }
        }
    }
    bool object(long* members) {
        if (!eat("{")) {
            return false;
        }
        for (bool first = true;; first = false) {
            blanks();
            if (eat("}")) {
                return true;
            }
            if (!first && !eat(",")) {
                return false;
            }
            blanks();
            if (!string() || !eat(":") || !value()) {
                return false;
            }
            if (members != nullptr) {
                ++*members;
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

struct Run {
    pixtallo::app::quote::ExitStatus status;
    std::string output;
    std::string messages;
};

Run run(std::string_view input, const pixtallo::app::quote::batch::BatchOptions& options) {
    std::string messages;
    Diagnostics diagnostics([&messages](std::string_view line) { messages += line; });
    // Through a scratch file, as through standard output: JSON Lines repeat the header's names on
    // every row, so no buffer size fits every input.
    std::FILE* file = std::tmpfile();
    PIXTALLO_FUZZ_CHECK(file != nullptr);
    io::OutputBuffer out(fileno(file));
    pixtallo::text::MemorySource source(input);
    ExitStatus status = ExitStatus::Ok;
    bool thrown = false;
    try {
        status = batch::run_batch(source, "fuzz", out, diagnostics, options);
        out.flush();
    } catch (...) {
        thrown = true;
    }
    PIXTALLO_FUZZ_CHECK(!thrown);
    std::string output;
    std::rewind(file);
    char block[65536];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) {
        output.append(block, n);
    }
    std::fclose(file);
    return {status, std::move(output), std::move(messages)};
}

std::size_t lines(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text) {
        n += c == '\n' ? 1u : 0u;
    }
    return n;
}

// 型号,长,高 in GBK: the input is GB18030 from its first row on.
constexpr std::string_view gbk_header = "\xD0\xCD\xBA\xC5,\xB3\xA4,\xB8\xDF\r\n";

void check_batch(std::string_view input) {
    using batch::BatchOutput;
    const Run full = run(input, {BatchOutput::Csv, false, true, {}});
    const Run classic = run(input, {BatchOutput::ClassicCsv, false, true, {}});
    const Run json = run(input, {BatchOutput::JsonLines, false, true, {}});
    const Run warned = run(input, {BatchOutput::Csv, false, false, {}});

    // Quiet, only errors are reported, and any error fails the batch.
    PIXTALLO_FUZZ_CHECK((full.status == ExitStatus::Ok) == full.messages.empty());
    for (const Run* other : {&classic, &json, &warned}) {
        PIXTALLO_FUZZ_CHECK(other->status == full.status);
    }
    PIXTALLO_FUZZ_CHECK(classic.messages == full.messages && json.messages == full.messages);
    PIXTALLO_FUZZ_CHECK(warned.output == full.output);
    for (const Run* any : {&full, &classic, &json}) {
        PIXTALLO_FUZZ_CHECK(pixtallo::text::is_valid_utf8(any->output));
    }
    if (full.output.empty()) {
        PIXTALLO_FUZZ_CHECK(classic.output.empty() && json.output.empty());
        return;  // a bad header or an empty input: reported, nothing quoted
    }
    // The full form: each input row one output row, as wide as the header. --classic: each bad
    // row one message line, each good row one output row.
    const RowCount in = count_rows(input);
    const RowCount out = count_rows(full.output);
    const RowCount quoted_classic = count_rows(classic.output);
    PIXTALLO_FUZZ_CHECK(out.rows == in.rows);
    PIXTALLO_FUZZ_CHECK(out.same_cells_everywhere && quoted_classic.same_cells_everywhere);
    PIXTALLO_FUZZ_CHECK(out.first_row_cells == in.first_row_cells + 11 + 6 + 1);
    PIXTALLO_FUZZ_CHECK(quoted_classic.rows + lines(full.messages) == in.rows);
    PIXTALLO_FUZZ_CHECK(quoted_classic.first_row_cells == in.first_row_cells + 11);

    // One object a line, with "line", each passed-through column, and the quote's four or five.
    pixtallo::text::MemorySource header_source(input);
    pixtallo::text::csv::CsvReader header_reader(header_source);
    PIXTALLO_FUZZ_CHECK(header_reader.next());
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < header_reader.row().size(); ++i) {
        names.push_back(header_reader.row()[i]);
    }
    const long passed = static_cast<long>(batch::map_columns(names).map.passed_through.size());
    PIXTALLO_FUZZ_CHECK(lines(json.output) == in.rows);
    std::size_t begin = 0;
    for (std::size_t end; (end = json.output.find('\n', begin)) != std::string::npos;
         begin = end + 1) {
        const long members = JsonChecker(std::string_view(json.output).substr(begin, end - begin))
                                 .top_level_members();
        // A quote's five or six ("quote_problem"), or a bad row's "problem".
        PIXTALLO_FUZZ_CHECK(members == 1 + passed + 5 || members == 1 + passed + 6 ||
                            members == 1 + passed + 1);
    }
    PIXTALLO_FUZZ_CHECK(begin == json.output.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    check_batch(input);
    check_batch(std::string(gbk_header) + std::string(input));
    return 0;
}
