#pragma once
// The one 128-bit integer of the exact arithmetic: unsigned, since a product of two 19-digit
// amounts times 2 (below 2 x 10^38) passes the signed range. Signs are kept beside it.

namespace pixtallo::engine {

__extension__ typedef unsigned __int128 Wide;

}  // namespace pixtallo::engine
