#pragma once
// The worked example's inputs as typed: 5.2 m by 2.1 m with the usual unit prices, the request the
// quotation and quote tests start from.

#include <map>
#include <string>

#include "engine/fields.hpp"

namespace pixtallo::engine::test {

using Texts = std::map<Field, std::string>;

inline const Texts worked_example_inputs = {
    {Field::Width, "5.2"},   {Field::Height, "2.1"},     {Field::Card, "1500"},
    {Field::PsuPrice, "75"}, {Field::ModulePrice, "95"}, {Field::FramePrice, "30"},
    {Field::Other, "500"},   {Field::Price, "2800"},
};

}  // namespace pixtallo::engine::test
