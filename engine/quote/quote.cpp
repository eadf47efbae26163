#include "engine/quote/quote.hpp"
