// Finding a registered control by its type, for tests, fuzzers and benchmarks that drive a whole menu.
#pragma once

#include <zvk/widgets/registry.h>
#include <zvk/widgets/widget.h>

#include "widgets/widget_registry.h"

// The first registered control of type T in registration order, or null if there is none.
template <typename T>
T* findControl() {
    for (Widget* widget : drawingOrder())
        if (auto* control = dynamic_cast<T*>(widget)) return control;
    return nullptr;
}
