/*
 * Turns a script into input, checks and measurements on a running game, one line at a time. Text
 * after # is dropped, the rest is split at white space, and execute picks the command by its first
 * word and its number of values. Commands that run frames call before_frame ahead of each one,
 * which stops at an error of the game and writes the kept values again. An exception from a
 * command leaves run with the line's number put in front, and the script ends there.
 */
#include "driver/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "driver/probes.h"
#include "platform/speakers.h"
#include "runtime/utf8.h"

namespace {

Key key_named(const std::string& name) {
  // In the order of Key.
  static const std::array<std::string_view, key_count> names{
      "z",  "x", "c", "m", "enter", "shift", "ctrl", "esc", "up", "down", "left", "right", "f4",
      "f8", "w", "f", "v", "r",     "k",     "e",    "d",   "y",  "t",    "u",    "g",     "b"};
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::runtime_error("unknown key " + name);
  // The place in the list is the key's value: "enter", at index 4, becomes the Key of value 4. A
  // key added to the enum needs its name at the same place here.
  return static_cast<Key>(found - names.begin());
}

Room room_named(const std::string& name) {
  const std::vector<RoomPlan>& rooms = engine().game.rooms;
  const auto found = std::ranges::find(rooms, name, &RoomPlan::name);
  if (found == rooms.end()) throw std::runtime_error("unknown room " + name);
  // A Room is the index of its plan in the game's list, so reordering that list changes the
  // numbers but not the names that scripts use.
  return static_cast<Room>(found - rooms.begin());
}

const KindInfo& kind_named(const std::string& name) {
  const KindInfo* kind = find_kind(name);
  if (!kind) throw std::runtime_error("unknown kind " + name);
  return *kind;
}

/// For `most` up to 2^53, where a double stops holding every whole number.
template <class Whole = int>
Whole count_in(const std::string& text, Whole most = 1'000'000'000) {
  const double number = number_in(text);
  // The range is checked before the cast, as casting a double that does not fit in Whole is
  // undefined. 12.5 fails because its floor is 12, and a NaN fails because it equals nothing,
  // itself included.
  if (number < 0 || number > most || number != std::floor(number)) {
    throw std::runtime_error(fmt::format("{} is not a whole number from 0 to {}", text, most));
  }
  return static_cast<Whole>(number);
}

/// Numbers are compared as the game shows them, so that 19.5 matches 19.50.
bool matches(const std::string& actual, const std::string& wanted) {
  const std::optional<double> number = parse_number(wanted);
  // The wanted number is written out by number_text and parsed again, so it loses the same digits
  // as the value that a probe has written. Wanted text that is no number has to match exactly.
  return actual == wanted || (number && parse_number(actual) == parse_number(number_text(*number)));
}

std::function<void()> writing(const std::string& name, const std::string& value) {
  // The name is looked up here and not in the returned function, so an unknown or read-only name
  // fails on the script's own line, before anything is written. The function holds copies of the
  // probe and the value, and can be kept for later frames.
  const Probe probe = find_probe(name);
  if (!probe.write) throw std::runtime_error(name + " cannot be set");
  return [=] { probe.write(value); };
}

std::string wav_file(const std::vector<std::int16_t>& samples) {
  std::string bytes;
  const auto put = [&](std::uint32_t value, int size) {
    // Puts out the lowest byte first, as the format asks: 16 in four bytes is 10 00 00 00 in hex.
    // A negative sample is widened with its sign, and its two low bytes are still the sample: -2
    // gives FE FF.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  const std::uint32_t data_size = samples.size() * 2;
  constexpr int block_size = Recorder::channels * 2;
  bytes += "RIFF";
  // This size counts all that comes after it: 4 bytes of "WAVE", 24 of the format with its
  // heading, 8 of the data's heading, and then the samples.
  put(36 + data_size, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // the size of the format that follows
  put(1, 2);   // plain samples
  put(Recorder::channels, 2);
  put(Recorder::rate, 4);
  put(Recorder::rate * block_size, 4);
  put(block_size, 2);
  put(16, 2);  // bits a sample
  bytes += "data";
  put(data_size, 4);
  for (const std::int16_t sample : samples) put(sample, 2);
  return bytes;
}

}  // namespace

void Driver::run(std::istream& script) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    // Without a # find gives npos, and substr then takes the whole line.
    std::istringstream command(line.substr(0, line.find('#')));
    const Words words(std::istream_iterator<std::string>(command), {});
    try {
      if (!words.empty()) execute(words);
      // An error inside the game does not have to come out of execute as an exception. Looking for
      // it after each line pins it on the command that brought it about.
      check_game();
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
}

void Driver::run(const std::string& script) {
  std::istringstream lines(script);
  run(lines);
}

void Driver::execute(const Words& words) {
  Engine& engine = game_.engine;
  const auto is = [&](std::string_view command, std::size_t arguments) {
    // The number of values must match exactly, so a known command with too few or too many ends in
    // the last branch, whose message gives the number. The branches can therefore index `words`
    // without checking.
    return words[0] == command && words.size() == arguments + 1;
  };
  // Reads the second and third values, so it fits only commands that have something else first. As
  // a lambda it parses nothing until such a command calls it.
  const auto place = [&] { return Point{number_in(words[2]), number_in(words[3])}; };

  if (is("seed", 1)) {
    engine.random = Random(count_in(words[1], std::int64_t{1} << 53));
  } else if (is("wait", 1)) {
    wait(count_in(words[1]));
  } else if (is("press", 1)) {
    // Takes two frames, one with the key down and one with it up, and so leaves the key released.
    for (const bool down : {true, false}) {
      engine.input.set_key(key_named(words[1]), down);
      wait(1);
    }
  } else if (is("hold", 1) || is("release", 1)) {
    // Runs no frame: the key's new state is first seen by whichever later command lets time pass.
    engine.input.set_key(key_named(words[1]), words[0] == "hold");
  } else if (is("touch", 3)) {
    engine.input.set_touch(count_in(words[1], touch_count - 1), place());
  } else if (is("lift", 1)) {
    engine.input.lift_touch(count_in(words[1], touch_count - 1));
  } else if (is("until", 3) || is("until", 4)) {
    until(words);
  } else if (is("print", 1)) {
    output_ << find_probe(words[1]).read() << '\n';
  } else if (is("expect", 2)) {
    const std::string actual = find_probe(words[1]).read();
    if (!matches(actual, words[2])) {
      throw std::runtime_error(fmt::format("{} is {}, not {}", words[1], actual, words[2]));
    }
  } else if (is("set", 2)) {
    // Writes once, at once. With no instance to write to this fails, while a kept value waits for
    // one.
    writing(words[1], words[2])();
  } else if (is("keep", 1) || is("keep", 2)) {
    keep(words);
  } else if (is("room", 1)) {
    // The captures are set up before run_event is entered, so an unknown room or kind fails before
    // the event starts. The same goes for spawn below.
    engine.run_event([room = room_named(words[1])] { go_to_room(room); });
  } else if (is("spawn", 3)) {
    engine.run_event([&kind = kind_named(words[1]), at = place()] { create(kind, at.x, at.y); });
  } else if (is("shot", 1)) {
    shot(words[1]);
  } else if (is("listen", 2)) {
    listen(words[1], count_in(words[2]));
  } else if (is("time", 1)) {
    time(count_in(words[1]));
  } else {
    throw std::runtime_error(
        fmt::format("there is no command {} with {} values", words[0], words.size() - 1));
  }
}

void Driver::before_frame() {
  check_game();
  for (const auto& [name, write] : kept_) {
    try {
      write();
    } catch (const NoInstance&) {
      // It is kept whenever there is one.
    }
  }
}

void Driver::check_game() const {
  if (game_.engine.last_error) throw std::runtime_error(*game_.engine.last_error);
}

void Driver::wait(int frames) {
  for (int i = 0; i < frames; ++i) {
    before_frame();
    run_frame();
  }
}

// Waits for a probe to show a value, tapping a key meanwhile if one is given. The value is tested
// before the first frame, so a condition that already holds costs no time. With a limit of 2 it is
// tested after 0, 1 and 2 frames, and only then does the wait fail.
void Driver::until(const Words& words) {
  const Probe probe = find_probe(words[1]);
  const auto value = [&]() -> std::string {
    try {
      return probe.read();
    } catch (const NoInstance&) {
      return "absent";  // it may yet be created
    }
  };
  const auto set_key = [&](bool down) {
    if (words.size() > 4) game_.engine.input.set_key(key_named(words[4]), down);
  };

  const int limit = count_in(words[3]);
  for (int frame = 0; !matches(value(), words[2]); ++frame) {
    if (frame == limit) {
      throw std::runtime_error(
          fmt::format("{} is {}, not {}, after {} frames", words[1], value(), words[2], limit));
    }
    // Down on even frames and up on odd ones, so that the game sees fresh presses and not one long
    // hold.
    set_key(frame % 2 == 0);
    wait(1);
  }
  // If an odd number of frames has run, the key was last set down: after three it went down, up,
  // down.
  set_key(false);
}

void Driver::keep(const Words& words) {
  find_probe(words[1]);  // an unknown name fails here, even when there is nothing to stop
  // With a value this replaces what was kept under the name; with the name alone it only stops
  // keeping it.
  kept_.erase(words[1]);
  if (words.size() > 2) kept_[words[1]] = writing(words[1], words[2]);
}

void Driver::shot(const std::string& file) {
  // picture() runs a frame of its own, so a shot moves the game on by one frame without calling
  // run_frame. The kept values have to be written here for that frame.
  before_frame();
  write_file(file, encode_png(game_.picture()));
}

void Driver::listen(const std::string& file, int frames) {
  const std::unique_ptr<Recorder> recorder = Recorder::open();
  // Being declared after the recorder, this is destroyed before it, so the mixer lets go of the
  // recorder while it still exists, even when wait throws.
  struct Attached {
    Mixer& mixer;
    ~Attached() { mixer.attach(nullptr); }
  } const attached{game_.engine.mixer};
  attached.mixer.attach(recorder.get());

  std::vector<std::int16_t> recording;
  for (int i = 0; i < frames; ++i) {
    // Takes one frame's share of sound before each frame, so the recording's length follows the
    // frames run and not the time they took.
    recorder->record(Recorder::rate / frames_per_second, recording);
    wait(1);
  }
  write_file(file, wav_file(recording));
}

void Driver::time(int frames) {
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    // timed_frame draws the frame itself and bypasses run_frame, so a tool that replaced run_frame
    // does not see these frames.
    before_frame();
    times.push_back(game_.timed_frame());
  }
  const Spread spread = spread_of(times);
  output_ << fmt::format("{:.2f} {:.2f} {:.2f}\n", spread.median, spread.p99, spread.worst);
}
