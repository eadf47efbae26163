#include "engine/quote/money.hpp"
