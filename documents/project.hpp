#pragma once
// A job as a file keeps it: the buyer, the tax rate, the item lines, the products its screens
// quote and each screen's 名称, 型号 and eight inputs, every one a text as typed. Whole in itself:
// quoting it again needs nothing else.

#include <string>
#include <vector>

#include "documents/sheets.hpp"
#include "engine/product.hpp"
#include "engine/quote/buyer_entries.hpp"
#include "engine/quote/job.hpp"

namespace pixtallo::documents {

struct ProjectScreen {
    std::string name;   // 名称: "主屏", "侧屏"
    std::string model;  // 型号: what find_preset accepts, or a 名称 in the project's products
    engine::quote::ScreenInputs inputs;
    friend bool operator==(const ProjectScreen&, const ProjectScreen&) = default;
};

struct Project {
    std::string number;  // 编号: the number of the sheet that keeps it; empty in a project file
    engine::quote::BuyerEntries buyer;
    std::vector<engine::Product> products;
    std::vector<ProjectScreen> screens;
    friend bool operator==(const Project&, const Project&) = default;
};

// The project a sheet prints: its screens, or its one quote as a screen without a name; a
// preset's 型号 as its key ("P10-4090"), a product's as its 名称, and each product quoted once.
Project sheet_project(const SheetContent& content);

}  // namespace pixtallo::documents
