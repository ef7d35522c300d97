// The posting template of service sales with reverse-charge VAT, and the member flag of employees.
// The version shipped with the banner of 7.48.
#include "upgrade/v1x/posting_templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

namespace {

PostingLine line(int hiddet, int grup, std::optional<std::string> spl, int suma, int pvm, int side, std::string text) {
    PostingLine l;
    l.hiddet = hiddet;
    l.grup = grup;
    l.spl = std::move(spl);
    l.suma[0] = l.suma[1] = suma;
    l.pvm[0] = l.pvm[1] = pvm;
    l.teig = l.neig = side;
    l.turinys = 3;
    l.text = std::move(text);
    return l;
}

// The lines of the sale template with reverse-charge VAT, but for the text of the second.
PostingTemplate reverse_charge_service() {
    return {"Servatv", "Serv", "Servisas pard. atvirkštinis PVM", 0, 1,
            {line(1, 1, std::nullopt, 1, 1, 1, "Pirkėjų įsiskolinimas "),
             line(2, 2, "500", 1, 0, 2, "Parduotos prekės ir paslaugos     "),
             line(2, 2, "4484", 0, 1, 2, "Mokėtinas PVM "),
             line(1, 1, std::nullopt, 0, 1, 2, "Atvirkštinis PVM  "),
             line(1, 2, "4484", 0, 1, 1, "Mokėtinas PVM  ")}};
}

}  // namespace

void versija_749(Step& s) {
    s.begin("2023.01.11");
    // Added once: a template Servatv of its kind stays as it is, lines included. The header and its
    // lines are one unit, and the lines go in only with their header (after a failed header they
    // would join another template of that id).
    if (s.count("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id = 'Servatv' AND aoph_kas = 'Serv'") == 0) {
        s.say("pridedami autooperacijos irasai: Serv atvirkstinis PVM");
        s.unit([&] { insert_posting_template(s, reverse_charge_service(), Stamp::Workstation); });
    }
    s.add_column("darbuotojai", "dar_knarys", "int", "0", {.table_test = false});
}

}  // namespace upgrade
