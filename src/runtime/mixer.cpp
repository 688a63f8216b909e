/*
 * Keeps two layers: `now_`, plain data that says which sounds are running and how far each has
 * got, and `playbacks_`, the copies the card is sounding, tied to the voices by id. play() adds a
 * voice and then tries to give it a playback; the voice counts whether or not it gets one.
 * begin_frame() moves the voices on and drops those that have ended. As the data is enough to
 * start the sound again, attach() and return_to() throw the playbacks away and rebuild them from
 * the voices.
 */
#include "runtime/mixer.h"

#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"
#include "runtime/session.h"
#include "runtime/tally.h"

namespace {

/// An effect restarted every frame would otherwise pile up into a roar.
constexpr int most_audible_copies = 4;

/// Decoding a longer effect all at once would hold up the frame that starts it.
constexpr double longest_unstreamed_seconds = 10;

double play_rate(const Mixer::Track& track) { return track.pitch > 0 ? track.pitch : 1; }

}  // namespace

Mixer::Mixer(std::span<const SoundInfo> catalog, std::string data_folder)
    : data_folder_(std::move(data_folder)) {
  for (const SoundInfo& sound : catalog) add_track(sound.file, sound.seconds);
}

// A track's place in the list is its Sound index, so tracks are only appended here.
void Mixer::add_track(std::string_view file, double seconds) {
  now_.tracks.push_back({std::string(file), seconds, file.starts_with("music/")});
}

// Walks the voices and not the map, so the action may erase the playback it is given. It must
// leave `now_.voices` alone.
template <class Action>
void Mixer::for_playbacks(Sound sound, Action action) {
  for (const Voice& voice : now_.voices) {
    if (voice.sound != sound) continue;
    if (const auto found = playbacks_.find(voice.id); found != playbacks_.end()) action(found);
  }
}

void Mixer::attach(SoundCard* card) {
  playbacks_.clear();
  card_ = card;
  for (const Voice& voice : now_.voices) make_audible(voice);
}

void Mixer::return_to(const Memory& memory) {
  now_ = memory;
  attach(card_);
}

void Mixer::make_audible(const Voice& voice) {
  if (!card_) return;
  const Track& source = track(voice.sound);
  if (!source.music) {
    // Copies started in the same frame would sound as one, only louder.
    const bool doubled = std::ranges::any_of(now_.voices, [&](const Voice& other) {
      return other.id < voice.id && other.sound == voice.sound && other.position == voice.position;
    });
    // The silent copy keeps its voice, so copies() still counts it.
    if (doubled) return;
    std::vector<long> audible;
    for_playbacks(voice.sound, [&](auto found) { audible.push_back(found->first); });
    // The list follows the voices, oldest first. With 3, 5, 6 and 9 sounding, a new voice 12
    // silences 3, whose voice runs on unheard.
    if (audible.size() >= most_audible_copies) playbacks_.erase(audible.front());
  }
  const bool streamed = source.music || source.seconds > longest_unstreamed_seconds;
  auto playback = card_->play({data_folder_ + "/" + source.file, streamed, voice.looped,
                               source.gain, play_rate(source), voice.position});
  // The voice then runs silently, and is not tried again until the next attach().
  if (!playback) return;
  if (voice.paused) playback->set_paused(true);
  playbacks_[voice.id] = std::move(playback);
}

void Mixer::begin_frame() {
  // Done before the voices advance, so that music already moves by the frame in the frame that
  // loses the card.
  if (card_ && !card_->connected()) attach(nullptr);
  std::vector<Voice> going_on;
  for (Voice& voice : now_.voices) {
    if (advance(voice)) going_on.push_back(voice);
  }
  now_.voices = std::move(going_on);
  // An effect whose frames are up may still have a moment left to sound.
  std::erase_if(playbacks_, [](const auto& entry) { return !entry.second->update(); });
}

bool Mixer::advance(Voice& voice) {
  const Track& source = track(voice.sound);
  const auto playback = playbacks_.find(voice.id);
  if (source.music && playback != playbacks_.end()) {
    const std::optional<double> position = playback->second->update();
    voice.position = position.value_or(0);
    return position.has_value();
  }
  if (voice.paused) return true;
  voice.position += play_rate(source) / frames_per_second;
  // A 2-second loop that reaches 2.01 goes on from 0.01.
  if (voice.looped) voice.position = std::fmod(voice.position, source.seconds);
  return !at_least(voice.position, source.seconds);
}

void Mixer::reset() {
  stop_all();
  for (Track& source : now_.tracks) source.gain = source.pitch = 1;
}

Sound Mixer::load(std::string_view file) {
  const auto known = std::ranges::find(now_.tracks, file, &Track::file);
  // For a new file this is the list's size, which is the index add_track() is about to fill. It is
  // worked out first because adding may invalidate `known`.
  const Sound sound{static_cast<int>(known - now_.tracks.begin())};
  if (known == now_.tracks.end()) {
    const std::string path = data_folder_ + "/" + std::string(file);
    const std::optional<double> seconds = ogg_seconds(path);
    if (!seconds) throw FatalError("A sound file is missing or damaged: " + path);
    add_track(file, *seconds);
  }
  return sound;
}

void Mixer::play(Sound sound, bool looped) {
  if (!sound) return;
  ++detail::tally.sounds;
  // Ids only grow, and return_to() does not wind them back, so a new voice is younger than any
  // restored one.
  now_.voices.push_back({++last_id_, sound, looped});
  make_audible(now_.voices.back());
}

void Mixer::stop(Sound sound) {
  // Playbacks are found through their voices, so they must go first; otherwise they would sound
  // on.
  for_playbacks(sound, [&](auto found) { playbacks_.erase(found); });
  std::erase_if(now_.voices, [&](const Voice& voice) { return voice.sound == sound; });
}

void Mixer::stop_all() {
  playbacks_.clear();
  now_.voices.clear();
}

int Mixer::copies(Sound sound) const {
  return static_cast<int>(std::ranges::count(now_.voices, sound, &Voice::sound));
}

double Mixer::position(Sound sound) const {
  const auto oldest = std::ranges::find(now_.voices, sound, &Voice::sound);
  return oldest == now_.voices.end() ? 0 : oldest->position;
}

void Mixer::seek(Sound sound, double seconds) {
  if (!sound) return;
  seconds = std::clamp(seconds, 0.0, track(sound).seconds);
  for (Voice& voice : now_.voices) {
    if (voice.sound == sound) voice.position = seconds;
  }
  // The voices were moved as well, so silent copies and a later attach() agree with what is heard.
  for_playbacks(sound, [&](auto found) { found->second->seek(seconds); });
}

void Mixer::set_paused(Sound sound, bool paused) {
  for (Voice& voice : now_.voices) {
    if (voice.sound == sound) voice.paused = paused;
  }
  for_playbacks(sound, [&](auto found) { found->second->set_paused(paused); });
}

void Mixer::set_gain(Sound sound, double gain) {
  if (!sound) return;
  now_.tracks.at(sound.index).gain = std::clamp(gain, 0.0, 1.0);
  for_playbacks(sound, [&](auto found) { found->second->set_gain(track(sound).gain); });
}

void Mixer::set_pitch(Sound sound, double pitch) {
  if (!sound) return;
  now_.tracks.at(sound.index).pitch = pitch;
  // The track keeps the pitch as given, while the card gets the usable rate: a pitch of 0 is
  // stored as 0 and plays at 1.
  for_playbacks(sound, [&](auto found) { found->second->set_pitch(play_rate(track(sound))); });
}
