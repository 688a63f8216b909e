/*
 * Resolves a name from a script to functions that read and write one value as text. The runtime's
 * own names are tried first, then a kind or a sound with a field after a dot, and last the fields
 * of the game's state. Finding a probe does not touch the value: a kind's first instance, for one,
 * is looked up at each read and write, so a probe can be made before the instance exists and goes
 * on working after it is replaced.
 */
#include "driver/probes.h"

#include "driver/field_probe.h"
#include "runtime/engine.h"

namespace {

// Leaves `write` empty, which is how callers tell that the value can only be read.
Probe reading(std::function<double()> number) {
  return {[=] { return number_text(number()); }};
}

std::optional<Probe> runtime_probe(const std::string& name) {
  if (name == "room") return Probe{[] { return std::string(room_name(current_room())); }};
  if (name == "frame") return reading([] { return engine().frames_run(); });
  if (name == "running") return reading([] { return engine().running(); });
  // `-> auto&` matters in these lambdas: without it they would return a copy, and probe_of needs
  // the field itself to write to.
  if (name == "caption") return probe_of([]() -> auto& { return window().caption; });
  if (name == "debug_mode") return probe_of([]() -> auto& { return engine().debug_mode; });
  if (name == "view.x") return probe_of([]() -> auto& { return view().x; });
  if (name == "view.y") return probe_of([]() -> auto& { return view().y; });
  if (name == "view.angle") return probe_of([]() -> auto& { return view().angle; });
  return std::nullopt;
}

std::optional<Probe> kind_probe(const KindInfo& kind, const std::string& field) {
  // Makes a probe from a pointer to a member of Instance. The NoInstance it throws is told apart
  // from other errors by the driver, which reads it as "absent" in `until` and passes over it for
  // kept values.
  const auto of_first = [&kind](auto member) {
    return probe_of([&kind, member ]() -> auto& {
      Instance* instance = first(kind);
      if (!instance) throw NoInstance("there is no " + std::string(kind.name));
      return instance->*member;
    });
  };
  // Needs no instance, unlike the fields below, so a script can ask for it when there may be none.
  if (field == "count") return reading([&kind] { return count(kind); });
  if (field == "x") return of_first(&Instance::x);
  if (field == "y") return of_first(&Instance::y);
  if (field == "alpha") return of_first(&Instance::alpha);
  if (field == "angle") return of_first(&Instance::angle);
  if (field == "frame") return of_first(&Instance::frame);
  if (field == "visible") return of_first(&Instance::visible);
  return std::nullopt;
}

std::optional<Probe> sound_probe(Sound sound, const std::string& field) {
  // The number of copies and not a flag: with two copies playing at once it reads 2, so expecting
  // 1 would fail.
  if (field == "playing") return reading([=] { return engine().mixer.copies(sound); });
  if (field == "position") {
    return Probe{[=] { return number_text(sound_position(sound)); },
                 [=](const std::string& text) { set_sound_position(sound, number_in(text)); }};
  }
  if (field == "gain") {
    return Probe{[=] { return number_text(sound_gain(sound)); },
                 [=](const std::string& text) { set_sound_gain(sound, number_in(text)); }};
  }
  return std::nullopt;
}

std::optional<Probe> member_probe(const std::string& name) {
  // Only the first dot splits the name: "a.b.c" has the owner "a" and the field "b.c".
  const std::size_t dot = name.find('.');
  if (dot == name.npos) return std::nullopt;
  const std::string owner = name.substr(0, dot);
  const std::string field = name.substr(dot + 1);
  // A kind hides a sound of the same name, even for a field that only sounds have, since the
  // search does not go on to the sounds.
  if (const KindInfo* kind = find_kind(owner)) return kind_probe(*kind, field);

  const std::span<const SoundInfo> sounds = engine().game.sounds;
  const auto sound = std::ranges::find(sounds, owner, &SoundInfo::name);
  if (sound == sounds.end()) return std::nullopt;
  // A Sound is made from the index of its entry in the game's list.
  return sound_probe(Sound{static_cast<int>(sound - sounds.begin())}, field);
}

}  // namespace

Probe find_probe(const std::string& name) {
  // The first match wins, so a name such as "view.x" is settled before it could be split into an
  // owner and a field.
  for (const auto find : {runtime_probe, member_probe, find_state_field}) {
    if (std::optional<Probe> probe = find(name)) return *probe;
  }
  throw std::runtime_error("unknown name " + name);
}

double number_in(const std::string& text) {
  const std::optional<double> number = parse_number(text);
  if (!number) throw std::runtime_error(text + " is not a number");
  return *number;
}
