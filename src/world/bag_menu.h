#pragma once

#include "runtime/geometry.h"

/// Where an open page is drawn, from the view's corner.
inline constexpr Rect bag_page_panel{180, 48, 592, 432};

/// The overworld's menu: ITEM, STAT and, with a phone, CALL. It runs until it frees the walker.
void open_bag_menu();
