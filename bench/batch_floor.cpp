// The floor under `pixtallo-quote --batch`: the same reading, splitting, number conversions and
// writing per row, with no quotation in between. bench/batch_throughput.sh divides the batch's time
// by this program's time.
//
// Per data row, the conversions the quotation makes: 24 std::from_chars and 11 std::to_chars. The
// procedure reads a field afresh each time it names it: 长 and 高 four times each, 边框单价 twice,
// the other five prices once (15 reads of input cells), and nine reads of result texts it has just
// written. So: the 8 numeric cells once, 7 of them again, 11 results written, and 9 of those read
// back. The row goes out as the input line, a comma and the 11 cells, with CRLF as the batch
// writes. Input is read and output written in 1 MiB blocks.
// Usage: pixtallo-bench-batch-floor FILE.csv > out.csv

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr std::size_t block_size = 1024 * 1024;
constexpr std::size_t input_cells = 9;  // preset and 8 numbers
constexpr std::size_t result_cells = 11;
// Longest shortest-form double is 24 characters; a comma before each.
constexpr std::size_t max_result_text = result_cells * 25 + 2;

class Output {
  public:
    Output() : buffer_(block_size + max_result_text) {}

    // Writes the buffer out when it holds a full block; `room` bytes always fit after the call.
    bool make_room(std::size_t room) {
        if (used_ + room > buffer_.size()) {
            if (!flush()) {
                return false;
            }
            if (room > buffer_.size()) {
                buffer_.resize(room);
            }
        }
        return true;
    }
    void append(std::string_view text) {
        std::memcpy(buffer_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }
    char* cursor() { return buffer_.data() + used_; }
    char* end() { return buffer_.data() + buffer_.size(); }
    void advance_to(char* p) { used_ = static_cast<std::size_t>(p - buffer_.data()); }

    bool flush() {
        if (used_ > 0 && std::fwrite(buffer_.data(), 1, used_, stdout) != used_) {
            return false;
        }
        used_ = 0;
        return true;
    }

  private:
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

// The second reads' values, summed and stored where the compiler must keep them, so that no
// conversion can be left out.
double checksum = 0;
volatile double checksum_sink = 0;

// Rounds to 4 decimals so the texts have the lengths of the batch's money and metre figures.
double round4(double x) {
    return std::round(x * 1e4) / 1e4;
}

// Splits `line` at commas, converts the 8 numbers and writes the line plus 11 cells.
// False on a malformed row or a failed write.
bool quote_row(std::string_view line, Output& out) {
    std::array<double, input_cells> in{};
    std::array<std::string_view, input_cells> cells;
    std::size_t cell = 0;
    std::size_t start = 0;
    while (cell < input_cells) {
        std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            comma = line.size();
        }
        cells[cell] = line.substr(start, comma - start);
        if (cell > 0) {
            const char* first = line.data() + start;
            const char* last = line.data() + comma;
            if (std::from_chars(first, last, in[cell]).ec != std::errc{}) {
                return false;
            }
        }
        ++cell;
        if (comma == line.size()) {
            break;
        }
        start = comma + 1;
    }
    if (cell != input_cells) {
        return false;
    }

    const double width = in[1], height = in[2], card = in[3], module_price = in[4],
                 psu_price = in[5], frame_price = in[6], other = in[7], price = in[8];
    // A mix of whole and fractional figures, as in the batch's result columns.
    const double columns = std::floor(width / 0.32);
    const double rows = std::floor(height / 0.16);
    const double real_width = round4(columns * 0.32 + 0.08);
    const double real_height = round4(rows * 0.16 + 0.01);
    const double area = round4(real_width * real_height);
    const double supplies = std::ceil(area * 2.5);
    const double cards = std::ceil(area / 4.0);
    const double frame = round4((real_width + real_height) * 2.0 * frame_price / 100.0);
    const double parts = round4(columns * rows * module_price + supplies * psu_price);
    const double cost = round4(parts + cards * card + frame + other);
    const double total = round4(area * price);
    const std::array<double, result_cells> results{
        columns, rows, real_width, real_height, area, supplies, cards, frame, parts, cost, total};

    if (!out.make_room(line.size() + max_result_text)) {
        return false;
    }
    out.append(line);
    char* p = out.cursor();
    std::array<std::string_view, result_cells> texts;
    for (std::size_t i = 0; i < result_cells; ++i) {
        *p++ = ',';
        char* const begin = p;
        p = std::to_chars(p, out.end(), results[i]).ptr;
        texts[i] = std::string_view(begin, static_cast<std::size_t>(p - begin));
    }
    *p++ = '\r';
    *p++ = '\n';
    out.advance_to(p);

    // The second reads: 长 and 高 three more times each and 边框单价 once more, then nine result
    // texts (the counts twice each, and five others once).
    constexpr std::size_t reread_cells[] = {1, 1, 1, 2, 2, 2, 6};
    constexpr std::size_t reread_results[] = {0, 1, 0, 1, 6, 5, 7, 8, 4};
    double check = 0;
    for (const std::size_t again : reread_cells) {
        double value = 0;
        std::from_chars(cells[again].data(), cells[again].data() + cells[again].size(), value);
        check += value;
    }
    for (const std::size_t result : reread_results) {
        double value = 0;
        std::from_chars(texts[result].data(), texts[result].data() + texts[result].size(), value);
        check += value;
    }
    checksum += check;
    return true;
}

bool write_header(std::string_view line, Output& out) {
    if (!out.make_room(line.size() + max_result_text)) {
        return false;
    }
    out.append(line);
    out.append(",columns,rows,width-m,height-m,area,supplies,cards,frame,parts,cost,total\r\n");
    return true;
}

// One line without its line end; false when a row is malformed or a write fails.
bool take_line(std::string_view line, bool& header_seen, Output& out) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (!header_seen) {
        header_seen = true;
        return write_header(line, out);
    }
    return line.empty() || quote_row(line, out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: pixtallo-bench-batch-floor FILE.csv\n", stderr);
        return 2;
    }
    std::FILE* in = std::fopen(argv[1], "rb");
    if (in == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    // Our own buffers do the blocking, as the batch's do.
    std::setvbuf(in, nullptr, _IONBF, 0);
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    Output out;
    std::vector<char> block(block_size);
    std::size_t carried = 0;  // the unfinished last line of the previous block, moved to the front
    bool header_seen = false;
    for (;;) {
        if (carried == block.size()) {
            block.resize(block.size() * 2);  // a line longer than a block
        }
        const std::size_t got = std::fread(block.data() + carried, 1, block.size() - carried, in);
        const std::size_t filled = carried + got;
        const std::string_view text(block.data(), filled);
        std::size_t start = 0;
        for (std::size_t newline = text.find('\n'); newline != std::string_view::npos;
             newline = text.find('\n', start)) {
            if (!take_line(text.substr(start, newline - start), header_seen, out)) {
                std::fprintf(stderr, "%s: bad row or failed write\n", argv[1]);
                return 1;
            }
            start = newline + 1;
        }
        if (got == 0) {
            if (start < filled && !take_line(text.substr(start), header_seen, out)) {
                std::fprintf(stderr, "%s: bad row or failed write\n", argv[1]);
                return 1;
            }
            break;
        }
        carried = filled - start;
        std::memmove(block.data(), block.data() + start, carried);
    }
    const bool read_failed = std::ferror(in) != 0;
    std::fclose(in);
    if (read_failed) {
        std::perror(argv[1]);
        return 1;
    }
    checksum_sink = checksum;
    return out.flush() ? 0 : 1;
}
