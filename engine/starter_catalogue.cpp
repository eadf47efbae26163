#include "engine/product.hpp"

namespace pixtallo::engine {
namespace {

// One supply feeds eight modules, as for the presets, and each cabinet carries its own.
Product module(std::string name, std::string width_mm, std::string height_mm, std::string across,
               std::string down) {
    return {std::move(name),
            ProductKind::Module,
            std::move(width_mm),
            std::move(height_mm),
            std::move(across),
            std::move(down),
            "40",
            "8",
            "",
            ""};
}

Product cabinet(std::string name, std::string width_mm, std::string height_mm, std::string across,
                std::string down) {
    return {std::move(name),
            ProductKind::Cabinet,
            std::move(width_mm),
            std::move(height_mm),
            std::move(across),
            std::move(down),
            "0",
            "1",
            "",
            ""};
}

}  // namespace

const std::vector<Product>& starter_catalogue() {
    static const std::vector<Product> catalogue = {
        module("P1.86 单元板 320×160", "320", "160", "172", "86"),
        module("P2 单元板 320×160", "320", "160", "160", "80"),
        module("P2.5 单元板 320×160", "320", "160", "128", "64"),
        module("P3.076 单元板 320×160", "320", "160", "104", "52"),
        module("P4 单元板 320×160", "320", "160", "80", "40"),
        module("P5 单元板 320×160", "320", "160", "64", "32"),
        module("P8 单元板 320×160", "320", "160", "40", "20"),
        module("P10 单元板 320×160", "320", "160", "32", "16"),
        module("P3 单元板 192×192", "192", "192", "64", "64"),
        module("P6 单元板 192×192", "192", "192", "32", "32"),
        cabinet("P2.5 箱体 640×480", "640", "480", "256", "192"),
        cabinet("P3.91 箱体 500×500", "500", "500", "128", "128"),
        cabinet("P10 箱体 960×960", "960", "960", "96", "96"),
    };
    return catalogue;
}

}  // namespace pixtallo::engine
