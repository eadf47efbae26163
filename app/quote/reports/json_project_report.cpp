/*
 * Writes a quoted project as pretty JSON under a top-level "quote" member: the screens' summed
 * price and cost, the margin and margin rate from the job's totals, then the buyer, screens, item
 * lines and totals from append_job_totals.
 */
#include <string>
#include <vector>

#include "app/quote/reports/json_job.hpp"
#include "app/quote/reports/reports.hpp"

namespace pixtallo::app::quote::reports {

void append_json_project(std::string& out, const documents::ProjectJob& job,
                         const engine::quote::BuyerEntries& buyer) {
    namespace eq = engine::quote;
    // The screens' result texts are the fields after the procedure, run again over the inputs.
    std::vector<PresetQuote> quoted;
    std::vector<ScreenFigures> screens;
    // The reserve matters: each ScreenFigures keeps a reference to quoted.back().fields, which a
    // reallocation during a later push_back would invalidate.
    quoted.reserve(job.screens.size());
    for (const eq::Screen& screen : job.screens) {
        quoted.push_back(quote_model(screen.model, screen.inputs));
        screens.push_back({screen.name, screen.model, quoted.back().fields, screen.quote.total,
                           screen.quote.cost});
    }
    ObjectWriter top(out, 2, true);
    // The inner object is written into top's buffer after the "quote" key, at top's inner indent
    // of 4.
    ObjectWriter object(top.key("quote"), top.inner(), true);
    object.text("总价分", std::to_string(eq::screens_total(job.screens)));
    object.text("成本分", std::to_string(eq::screens_cost(job.screens)));
    std::string margin;
    eq::append_fen_text(margin, job.totals.margin);
    object.text("毛利", margin);
    object.text("毛利率", job.totals.margin_rate);
    append_job_totals(object, buyer, job.totals, screens);
    object.close();
    top.close();
    out += '\n';
}

}  // namespace pixtallo::app::quote::reports
