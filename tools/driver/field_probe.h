#pragma once

#include <type_traits>

#include "driver/probes.h"
#include "runtime/utf8.h"

/// A probe of the number, flag or text that `field()` refers to. It asks anew each time, since a
/// restart or a rewind puts another object in its place.
template <class Field>
Probe probe_of(Field field) {
  using Value = std::remove_reference_t<decltype(field())>;
  if constexpr (std::is_same_v<Value, std::string>) {
    return {field, [=](const std::string& text) { field() = text; }};
  } else {
    return {[=] { return number_text(static_cast<double>(field())); },
            [=](const std::string& text) { field() = static_cast<Value>(number_in(text)); }};
  }
}
