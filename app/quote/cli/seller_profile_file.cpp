/*
 * Reads the seller's profile from the user's settings file or from a --profile file, turning every
 * read failure and every non-UTF-8 field into a ProfileError whose message names the file.
 */
#include "app/quote/cli/seller_profile_file.hpp"

#include "app/quote/io/byte_source.hpp"
#include "app/quote/io/file_io.hpp"
#include "settings/os/os_settings_file.hpp"
#include "settings/setting_in_file.hpp"
#include "text/utf8.hpp"

namespace pixtallo::app::quote::cli {
namespace {

// A settings file holds a few short entries; anything this large is another file given by mistake.
constexpr std::size_t profile_size_limit = 1 << 20;

}  // namespace

engine::quote::SellerProfile profile_in_settings(std::string_view text,
                                                 const std::string& file_name) {
    // stored_profile calls this lookup once per key it wants. A key missing from the text passes
    // through as an empty optional.
    return engine::quote::stored_profile([&](const std::string& key) {
        auto value = settings::setting_in_file(text, key);
        if (value && !text::is_valid_utf8(*value)) {
            throw ProfileError("profile " + file_name + ": " + key + " is not valid UTF-8");
        }
        return value;
    });
}

engine::quote::SellerProfile load_seller_profile(const std::optional<std::string>& named) {
    if (!named) {
        // With no --profile given, the user's settings text is read instead.
        const std::optional<std::string> text = settings::user_settings_text();
        if (!text) {
            throw ProfileError("cannot read the settings file pixtallo.ini");
        }
        return profile_in_settings(*text, "pixtallo.ini");
    }
    std::optional<std::string> text;
    try {
        // Stops at profile_size_limit, 1 << 20 bytes (1 MiB), so a large file given by mistake is
        // refused rather than read whole.
        text = io::read_file_if_present(*named, profile_size_limit);
    } catch (const io::InputError& error) {
        // The InputError is rethrown as a ProfileError carrying the file's name and the cause.
        throw ProfileError("cannot read the profile " + *named + ": " + error.what());
    }
    // An empty optional means the file is not there.
    if (!text) {
        throw ProfileError("no profile file " + *named);
    }
    return profile_in_settings(*text, *named);
}

}  // namespace pixtallo::app::quote::cli
