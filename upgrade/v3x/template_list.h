#pragma once
// A run of print-template registrations that a step makes in order.
#include <span>

#include "toolkit/templates.h"
#include "upgrade/step/step.h"

namespace upgrade {

struct TemplateDef {
    const char* form;
    const char* report;
    const char* title;
};

inline void register_templates(Step& s, std::span<const TemplateDef> list) {
    for (const TemplateDef& t : list) tk::prideti_sab(s, t.form, t.report, t.title);
}

}  // namespace upgrade
