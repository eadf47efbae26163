#pragma once
// The last sheet's buyer form, kept in the user's settings so that the next session's first
// sheet offers it again, as every later sheet of a session does.

#include "engine/quote/buyer_entries.hpp"
#include "settings/store.hpp"

namespace pixtallo::ui {

// Saves every entry of the form as one group; false when nothing was saved.
bool remember_buyer(settings::Store& store, const engine::quote::BuyerEntries& entries);
// The entries last saved; an entry never saved is empty.
engine::quote::BuyerEntries remembered_buyer(const settings::Store& store);

}  // namespace pixtallo::ui
