#pragma once
// The icon's design as a scalable SVG picture.

#include <string>

namespace pixtallo::packaging {

std::string icon_svg();

}  // namespace pixtallo::packaging
