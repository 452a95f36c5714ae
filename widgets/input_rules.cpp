// The table of the two sets of input rules, and the switch between them.
#include "input_rules.h"

#include "input.h"

namespace {

constexpr RuleSet classicRules = {false, false, false, false, false, false, false, false, false, false, false, false, false,
                                  false, false};
constexpr RuleSet modernRules = {true, true, true, true, true, true, true, true, true, true, true, true, true, true, true};

InputRules current = InputRules::classic;  // what inputRules() answers

}  // namespace

const RuleSet& rules() { return current == InputRules::modern ? modernRules : classicRules; }

InputRules inputRules() { return current; }

void setInputRules(InputRules newRules) {
    const bool changed = newRules != current;
    current = newRules;
    rulesSwitched(changed);
    requestRedraw();
}
