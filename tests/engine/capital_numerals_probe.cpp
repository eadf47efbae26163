// Reads one amount text per line and writes its fen (or "none") and its capital numerals, tab
// separated, for the Python reference to compare.

#include <iostream>
#include <string>

#include "engine/quote/capital_numerals.hpp"

int main() {
    using namespace pixtallo::engine::quote;
    std::ios::sync_with_stdio(false);
    for (std::string line; std::getline(std::cin, line);) {
        const std::optional<Fen> fen = text_to_fen(line);
        std::cout << (fen ? std::to_string(*fen) : "none") << '\t' << capital_numerals(line)
                  << '\n';
    }
}
