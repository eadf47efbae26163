#include "launch/launchers.hpp"

namespace pixtallo::launch {

std::string run_system_calculator(ProcessServices& services) {
    const std::string calculator = services.system_calculator();
    if (calculator.empty()) {
        return "找不到系统计算器。";
    }
    const auto started = services.start_program(calculator);
    if (!started) {
        return "无法启动计算器 " + calculator + "。";
    }
    services.wait_until_ready(*started, calculator_ready_limit);
    services.release(*started);
    return {};
}

void open_banner_web_page(ProcessServices& services) {
    if (!services.open_web_page(banner_web_page)) {
        services.report("cannot open " + std::string(banner_web_page) +
                        ": the desktop's opener could not be started");
    }
}

}  // namespace pixtallo::launch
