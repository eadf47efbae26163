#pragma once
// The seller's profile a sheet from the command line prints: the one the window keeps, or the
// file --profile names.

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/quote/seller_profile.hpp"

namespace pixtallo::app::quote::cli {

// A profile file that is there but cannot be used; the message names the file and why.
class ProfileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The profile in `named` when given, which must be there; else the one in the user's settings
// file, or in an older version's file while there is none (settings::user_settings_text), empty
// when it has none (a sheet without a letterhead). A file in either layout is read (an old Qt
// window's [profile] section, or profile/... entries). Throws ProfileError when the file cannot be
// read, a named one holds more than 1 MiB, or a field in it is not valid UTF-8.
engine::quote::SellerProfile load_seller_profile(const std::optional<std::string>& named);

// The profile in a settings file's text, read from `file_name` (for messages). Throws
// ProfileError when a field is not valid UTF-8.
engine::quote::SellerProfile profile_in_settings(std::string_view text,
                                                 const std::string& file_name);

}  // namespace pixtallo::app::quote::cli
