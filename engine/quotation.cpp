#include "engine/quotation.hpp"

#include "engine/convert.hpp"

namespace pixtallo::engine {
namespace {

// A field's value: its text at this moment, read leniently. Read afresh every time it is named.
double value(const Fields& fields, Field field) {
    return fields.read_number(field);
}

double count_as_double(std::int32_t count) {
    return static_cast<double>(count);
}

}  // namespace

// Every step reads and writes in the order written; the statement order is the contract, so do not
// hoist or share reads between steps. Each product is its own statement-level double (the engine
// is built without contraction, so no fused multiply-add regroups it).
void QuotationProcedure::run(Fields& fields) const {
    const double w = preset_.module_width;
    const double h = preset_.module_height;
    const double a = preset_.frame_allowance;
    auto across = [&] { return truncate_to_integer(value(fields, Field::Width) / w); };
    auto down = [&] { return truncate_to_integer(value(fields, Field::Height) / h); };

    // The module counts across and down.
    fields.write_count(Field::ModulesAcross, across());
    fields.write_count(Field::ModulesDown, down());

    // The outer size and area, the allowance added once to each dimension.
    fields.write_number(Field::ScreenWidth, count_as_double(across()) * w + a);
    fields.write_number(Field::ScreenHeight, count_as_double(down()) * h + a);
    const double width_term = count_as_double(across()) * w + a;
    const double height_term = count_as_double(down()) * h + a;  // sequenced after width_term
    fields.write_number(Field::ScreenArea, width_term * height_term);

    // The supplies and the modules, from the counts just written; one supply feeds
    // units_per_supply modules (eight for every preset), not rounded.
    {
        const double modules_across = value(fields, Field::ModulesAcross);
        const double modules_down = value(fields, Field::ModulesDown);
        fields.write_number(Field::PowerSupplies, modules_across * modules_down / preset_.units_per_supply);
    }
    {
        const double modules_across = value(fields, Field::ModulesAcross);
        const double modules_down = value(fields, Field::ModulesDown);
        fields.write_number(Field::Modules, modules_across * modules_down);
    }

    // The frame lengths: the modules' width and height, without the allowance.
    fields.write_number(Field::FrameWidth, count_as_double(across()) * w);
    fields.write_number(Field::FrameHeight, count_as_double(down()) * h);

    // The cost: ten reads, in this order, forming six parts summed strictly left to right.
    // The operands of one product are read in separate statements: C++ leaves the order of
    // evaluation of operands unspecified, and the read order is part of the contract.
    const double module_price = value(fields, Field::ModulePrice);
    const double module_cost = module_price * value(fields, Field::Modules);
    const double psu_price = value(fields, Field::PsuPrice);
    const double psu_cost = psu_price * value(fields, Field::PowerSupplies);
    const double card = value(fields, Field::Card);
    const double frame_width = value(fields, Field::FrameWidth);
    const double frame_across = (frame_width * value(fields, Field::FramePrice)) * 2.0;
    const double frame_height = value(fields, Field::FrameHeight);
    const double frame_down = (frame_height * value(fields, Field::FramePrice)) * 2.0;
    const double other = value(fields, Field::Other);
    const double cost = ((((module_cost + psu_cost) + card) + frame_across) + frame_down) + other;
    fields.write_number(Field::Cost, cost);

    // The total: the price per square metre times the area as shown.
    const double price = value(fields, Field::Price);
    fields.write_number(Field::Total, price * value(fields, Field::ScreenArea));
}

}  // namespace pixtallo::engine
