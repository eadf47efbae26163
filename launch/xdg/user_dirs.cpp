#include "launch/xdg/user_dirs.hpp"

namespace pixtallo::launch::xdg {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == text.npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The value of the line's double-quoted string with its backslash escapes undone; empty when the
// line has none.
std::string quoted_value(std::string_view value) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        return {};
    }
    std::string out;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == '\\' && i + 2 < value.size()) {
            ++i;
        }
        out += value[i];
    }
    return out;
}

}  // namespace

std::string documents_folder_from(std::string_view home, std::string_view user_dirs) {
    if (home.empty()) {
        return {};
    }
    std::string home_path(home);
    while (home_path.size() > 1 && home_path.back() == '/') {
        home_path.pop_back();
    }
    std::string named;
    constexpr std::string_view key = "XDG_DOCUMENTS_DIR=";
    while (!user_dirs.empty()) {
        const auto end = user_dirs.find('\n');
        const std::string_view line = trimmed(user_dirs.substr(0, end));
        user_dirs = end == user_dirs.npos ? std::string_view{} : user_dirs.substr(end + 1);
        if (!line.starts_with(key)) {
            continue;
        }
        const std::string value = quoted_value(trimmed(line.substr(key.size())));
        if (value.starts_with("$HOME")) {
            named = home_path + value.substr(5);
        } else if (value.starts_with('/')) {
            named = value;
        }
    }
    while (named.size() > 1 && named.back() == '/') {
        named.pop_back();
    }
    if (named.empty() || named == home_path) {
        return home_path + "/Documents";
    }
    return named;
}

}  // namespace pixtallo::launch::xdg
