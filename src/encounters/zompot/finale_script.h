// What Zompot says and does after the final blow.
#pragma once

#include <span>
#include <variant>

#include "core/language.h"
#include "encounters/zompot/head.h"

enum class Voice { salesman, monster };

/// Waits for a key.
struct FinaleLine {
  Expression face;
  Voice voice;
  Bilingual text;
};

enum class FinaleCue { reborn, attack, buttons, choose, kill, false_kill, flee, break_apart };

using FinaleEntry = std::variant<FinaleLine, FinaleCue>;
using FinaleScript = std::span<const FinaleEntry>;

/// Up to the choice.
FinaleScript last_offer();
FinaleScript help_road();
FinaleScript submit_road();
