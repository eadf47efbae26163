// Keeps the worked example's 报价单 once for each customer and phone number on the command line
// (customer, phone, customer, phone, ...), through the window's own quote history and the Linux
// desktop services, so each adds its row to the quote log in $HOME's documents folder. The first
// has a discount of 20000 yuan, past the cost, and 13% tax. The opener is never started (nothing is
// on the search path). Exit status 1 when a sheet was not kept or its row not logged.

#include <iostream>
#include <string>

#include "app/window/desktop_quote_history.hpp"
#include "launch/fake/fake_browser_services.hpp"
#include "launch/xdg/xdg_process_services.hpp"
#include "tests/engine/worked_example.hpp"

int main(int argc, char** argv) {
    namespace quote = pixtallo::engine::quote;
    pixtallo::launch::xdg::XdgProcessServices services("", std::cerr);
    pixtallo::launch::fake::FakeBrowserServices browsers;
    pixtallo::app::window::DesktopQuoteHistory history(services, browsers);
    const quote::Quote sheet_quote = pixtallo::test::worked_example_quote();
    const quote::SellerProfile seller;
    for (int i = 1; i + 1 < argc; i += 2) {
        quote::BuyerEntries buyer;
        buyer.customer = argv[i];
        buyer.phone = argv[i + 1];
        if (i == 1) {
            buyer.lines = {quote::lump_sum("优惠", "-20000")};
            buyer.tax_rate = "13";
        }
        const quote::Totals totals =
            std::get<quote::Totals>(quote::make_totals(sheet_quote, buyer));
        const pixtallo::ui::KeptSheet kept = history.keep_and_open_sheet(
            {pixtallo::documents::SheetKind::Customer, sheet_quote, totals, buyer, seller, {}});
        if (kept.number.empty() || kept.warning.find("报价记录") != std::string::npos) {
            std::cerr << kept.failure << kept.warning << '\n';
            return 1;
        }
    }
    return 0;
}
