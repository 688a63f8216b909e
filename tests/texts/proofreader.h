#pragma once

#include <map>
#include <set>
#include <string>

#include "runtime/engine.h"

/// Looks at every text that a game draws. One that is being typed is judged whole, at once.
class Proofreader {
 public:
  /// Must outlive the engine.
  void watch(Engine& engine);

  /// What is wrong, by text: it leaves its bubble, box or screen, or its font lacks a glyph.
  const std::map<std::string, std::string>& faults() const { return faults_; }
  /// Whether these words were part of a text that it has judged, or of the window's caption.
  bool has_read(const std::string& words) const;

 private:
  void read(const Font& font, std::string_view drawn, Point place, const TextStyle& style);

  std::set<std::string> judged_;  // each with its place, to spare measuring it again
  std::set<std::string> texts_;
  std::map<std::string, std::string> faults_;
};
