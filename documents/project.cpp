/*
 * Turns a printed sheet back into a Project: each screen's name, model and inputs, plus each
 * distinct product its quotes carry, looked up by model.
 */
#include "documents/project.hpp"

namespace pixtallo::documents {
namespace {

void add_screen(Project& project, std::string name, const engine::quote::Quote& quote) {
    // A preset screen is saved under the preset's key; any other keeps the quote's own model text.
    std::string model = quote.preset != nullptr ? std::string(quote.preset->key) : quote.model;
    // Two screens of one product name the product once; the first one's fields stand.
    if (quote.product && engine::find_product(model, project.products) == nullptr) {
        project.products.push_back(*quote.product);
    }
    project.screens.push_back({std::move(name), std::move(model), quote.inputs});
}

}  // namespace

Project sheet_project(const SheetContent& content) {
    Project project;
    project.number = content.heading.number;
    project.buyer = content.buyer;
    if (content.screens.empty()) {
        // A sheet that holds only one quote becomes a single screen with an empty name.
        add_screen(project, {}, content.quote);
    }
    for (const engine::quote::Screen& screen : content.screens) {
        add_screen(project, screen.name, screen.quote);
    }
    return project;
}

}  // namespace pixtallo::documents
