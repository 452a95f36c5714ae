// The input rules a window test asks its program for: ZVK_RULES=modern in the environment, the classic ones otherwise.
#pragma once

#include <cstdlib>
#include <cstring>

#include <zvk/widgets/registry.h>

inline void setRulesFromEnvironment() {
    const char* rules = std::getenv("ZVK_RULES");
    if (rules && std::strcmp(rules, "modern") == 0) setInputRules(InputRules::modern);
}
