#include "engine/quote/quote_summary.hpp"
