// Settings files as a user's editor or another program may leave them: reading never fails, a
// value written into the INI file comes back exactly, leaving every other key's value as it
// was, and an old Qt file imported reads as Qt would read it. The input's first line is a key, its
// second a value, the rest the file.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.hpp"
#include "settings/fake/fake_settings_file.hpp"
#include "settings/qt_import.hpp"
#include "settings/qt_ini.hpp"
#include "settings/setting_in_file.hpp"
#include "settings/store.hpp"
#include "settings/windows_ini.hpp"

namespace {

std::string_view next_line(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pixtallo::settings;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view key = next_line(rest);
    const std::string_view value = next_line(rest);
    const std::string_view file = rest;

    FakeSettingsFile imported;
    PIXTALLO_FUZZ_CHECK(import_qt_settings(imported, file));
    PIXTALLO_FUZZ_CHECK(Store(imported).read(key) == qt_ini_value(file, key));
    static_cast<void>(setting_in_file(file, "profile/company"));

    constexpr std::string_view other = "profile/company";
    const std::string written = ini_with_value(file, key, value);
    PIXTALLO_FUZZ_CHECK(ini_value(written, key) == value);
    if (key != other) {
        PIXTALLO_FUZZ_CHECK(ini_value(written, other) == ini_value(file, other));
    }
    PIXTALLO_FUZZ_CHECK(!ini_value(ini_with_value(written, key, std::nullopt), key).has_value());
    return 0;
}
