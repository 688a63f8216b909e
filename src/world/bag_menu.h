#pragma once

/// The overworld's menu: ITEM, STAT and, with a phone, CALL. It runs until it frees the walker.
void open_bag_menu();
