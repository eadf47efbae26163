#include "engine/quote/module_pixels.hpp"
