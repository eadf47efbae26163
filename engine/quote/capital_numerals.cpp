#include "engine/quote/capital_numerals.hpp"
