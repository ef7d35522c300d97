// The dependent price of each of the five levels derived again from the master price by the
// price mode: net from gross in mode 3, gross from net in mode 2.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_214(Step& s) {
    s.begin("2011.05.27");
    auto mode = s.session().para.find("para_6");
    if (mode == s.session().para.end() || mode->second.is_null()) return;
    long long m = mode->second.integer();
    if (m != 2 && m != 3) return;
    const char* levels[] = {"a", "b", "c", "p", "s"};
    // Column names are the step's own constants.
    auto conversion = [m](const std::string& net, const std::string& gross, const std::string& rate) {
        return m == 3 ? net + " = ROUND(" + gross + " / (" + rate + " / 100 + 1), 6)"
                      : gross + " = ROUND(" + net + " * (" + rate + " / 100 + 1), 6)";
    };
    for (const char* l : levels) {
        std::string net = std::string("pre_kaina_") + l;
        s.exec("UPDATE prekes SET " + conversion(net, net + "p", "pre_pvm"));
    }
    for (const char* l : levels) {
        std::string net = std::string("lik_kaina_") + l;
        s.exec("UPDATE likuciai SET " + conversion(net, net + "p", "p.pre_pvm") +
               " FROM likuciai JOIN prekes p ON p.pre_id = likuciai.lik_pre_id");
    }
}

}  // namespace upgrade
