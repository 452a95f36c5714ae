// The toolkit's whole public interface in one header.
#pragma once

#include "frame/frame.h"
#include "frame/registry.h"
#include "text/cp1251.h"
#include "text/draw_text.h"
#include "text/echo.h"
#include "text/overlay_batch.h"
#include "widgets/button.h"
#include "widgets/icons.h"
#include "widgets/label.h"
#include "widgets/list_box.h"
#include "widgets/slider.h"
#include "widgets/text_input.h"
#include "widgets/text_view.h"
#include "widgets/widget.h"
