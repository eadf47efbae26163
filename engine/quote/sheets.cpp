#include "engine/quote/sheets.hpp"
