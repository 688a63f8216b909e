/*
 * Plays sounds through OpenAL, either on the default device or on a loopback device that mixes
 * into memory for a recording. The card hands out a Playback for each request: an Effect plays one
 * fully decoded buffer that the card keeps by file name, while a Stream decodes its own file into
 * a short queue of buffers. A Stream goes on only as long as update is called often enough to
 * refill that queue. For both kinds, update gives the position in seconds, or nothing once the
 * sound is over.
 */
#include "platform/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cstdio>
#include <deque>
#include <map>

#include "platform/ogg_reader.h"
#include "runtime/session.h"

namespace {

// Effects stop short of all the voices there are, so that music always finds one.
constexpr int voice_count = 128;
constexpr int most_effects = 96;

ALint source_value(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

void fill_buffer(ALuint buffer, const OggReader& ogg, const std::vector<std::int16_t>& samples) {
  alBufferData(buffer, ogg.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               samples.size() * sizeof(std::int16_t), ogg.rate());
}

class Source : public Playback {
 public:
  explicit Source(const SoundCard::Request& request) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    Source::set_gain(request.gain);
    Source::set_pitch(request.pitch);
  }
  ~Source() override { alDeleteSources(1, &source_); }

  void set_gain(double gain) override { alSourcef(source_, AL_GAIN, gain); }
  void set_pitch(double pitch) override { alSourcef(source_, AL_PITCH, pitch); }
  void set_paused(bool paused) override {
    paused_ = paused;
    if (paused) alSourcePause(source_);
    // Playing a source that already plays would start it over, and playing a stopped one would
    // repeat a sound that has ended.
    if (!paused && state() != AL_PLAYING && state() != AL_STOPPED) alSourcePlay(source_);
  }

 protected:
  ALint state() const { return source_value(source_, AL_SOURCE_STATE); }

  ALuint source_ = 0;
  bool paused_ = false;
};

class Effect : public Source {
 public:
  // The count belongs to the card, which must therefore outlive its effects. The position is set
  // before the start, so that nothing of the beginning is heard.
  Effect(const SoundCard::Request& request, ALuint buffer, int& playing)
      : Source(request), playing_(playing) {
    ++playing_;
    alSourcei(source_, AL_BUFFER, buffer);
    alSourcei(source_, AL_LOOPING, request.looped);
    Effect::seek(request.position);
    alSourcePlay(source_);
  }
  ~Effect() override { --playing_; }

  void seek(double seconds) override { alSourcef(source_, AL_SEC_OFFSET, seconds); }
  std::optional<double> update() override {
    if (state() == AL_STOPPED) return std::nullopt;
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
  }

 private:
  int& playing_;
};

/// Music, decoded a little ahead of where it plays.
class Stream : public Source {
 public:
  explicit Stream(const SoundCard::Request& request)
      : Source(request), ogg_(request.file), looped_(request.looped), pitch_(request.pitch) {
    // feed needs the reader and the pitch, so this comes after both are set. If the file is bad,
    // the reader throws first and the base class still frees the source.
    Stream::seek(request.position);
  }
  ~Stream() override { drop_queue(); }

  void set_pitch(double pitch) override {
    pitch_ = pitch;
    Source::set_pitch(pitch);
  }

  void seek(double seconds) override {
    drop_queue();
    // Counted in samples of one channel: 2.5 seconds at a rate of 44100 is sample 110250.
    queue_start_ = std::lround(seconds * ogg_.rate());
    ogg_.seek(queue_start_);
    feed();
  }

  std::optional<double> update() override {
    // Asked before unqueuing: a source that stops in between still has its pieces to count.
    const bool ran_dry = state() == AL_STOPPED;
    for (int done = source_value(source_, AL_BUFFERS_PROCESSED); done > 0; --done) {
      alSourceUnqueueBuffers(source_, 1, &queue_.front().buffer);
      alDeleteBuffers(1, &queue_.front().buffer);
      // OpenAL counts its sample offset from the first piece still queued, so the start moves on
      // by each piece taken away.
      queue_start_ += queue_.front().length;
      queue_.pop_front();
    }
    // feed starts a source only from its initial state, so one that ran out of pieces is put back
    // there first.
    if (ran_dry) alSourceRewind(source_);
    feed();
    if (queue_.empty()) return std::nullopt;
    const long sample = queue_start_ + source_value(source_, AL_SAMPLE_OFFSET);
    // The start keeps growing when a looped file begins again. With a length of 100000, a start of
    // 104096 and an offset of 500, the position is sample 4596.
    return static_cast<double>(sample % ogg_.length()) / ogg_.rate();
  }

 private:
  struct Piece {
    ALuint buffer;
    long length;
  };

  void feed() {
    // Enough for a good many frames, however fast the pitch uses it up.
    constexpr long piece_length = 4096;
    // At normal pitch this is 10 pieces, or 40960 samples, close to a second at a rate of 44100;
    // at pitch 5 it is 20, and from pitch 10 on it stays at 40.
    const double pieces_ahead = std::clamp(4 * pitch_, 10.0, 40.0);
    while (queue_.size() < pieces_ahead) {
      std::vector<std::int16_t> samples = ogg_.read(piece_length);
      // An empty read means the end of the file. A looped file is read again from its start; any
      // other adds no more, and its queue plays out.
      if (samples.empty() && looped_) {
        ogg_.seek(0);
        samples = ogg_.read(piece_length);
      }
      if (samples.empty()) break;
      Piece& piece = queue_.emplace_back(Piece{0, std::ssize(samples) / ogg_.channels()});
      alGenBuffers(1, &piece.buffer);
      fill_buffer(piece.buffer, ogg_, samples);
      alSourceQueueBuffers(source_, 1, &piece.buffer);
    }
    if (!paused_ && !queue_.empty() && state() == AL_INITIAL) alSourcePlay(source_);
  }

  // OpenAL refuses to delete a buffer that a source still holds, and to detach the queue of a
  // playing source. Hence the order: stop, detach, delete. The rewind also leaves the source in
  // the state from which feed can start it.
  void drop_queue() {
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, 0);
    for (const Piece& piece : queue_) alDeleteBuffers(1, &piece.buffer);
    queue_.clear();
  }

  OggReader ogg_;
  bool looped_;
  double pitch_;
  std::deque<Piece> queue_;
  long queue_start_ = 0;  // the sample that the first queued piece begins with
};

class OpenAlCard : public Recorder {
 public:
  /// Takes over `device`.
  OpenAlCard(ALCdevice* device, std::vector<ALCint> settings) : device_(device) {
    // The settings are pairs of a name and a value, ended by a single 0, so the caller's pairs
    // must come without an end of their own.
    settings.insert(settings.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE,
                                     ALC_MONO_SOURCES, voice_count, 0});
    context_ = alcCreateContext(device_, settings.data());
    alcMakeContextCurrent(context_);
  }
  ~OpenAlCard() override {
    // Buffers are deleted while the context is still current, and only once no effect holds them,
    // so playbacks have to be gone before the card.
    for (const auto& [file, buffer] : effects_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  bool works() const { return context_ != nullptr; }

  std::unique_ptr<Playback> play(const Request& request) override {
    if (request.streamed) return std::make_unique<Stream>(request);
    // Streams are neither counted nor refused here; an effect beyond the limit gets null.
    if (effects_playing_ >= most_effects) return nullptr;
    return std::make_unique<Effect>(request, decoded(request.file), effects_playing_);
  }

  bool connected() const override {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    return connected;
  }

  void record(int count, std::vector<std::int16_t>& recording) override {
    // Makes room for `count` samples of each channel behind what is already there, and mixes
    // straight into it: 100 stereo samples add 200 numbers.
    recording.resize(recording.size() + count * channels);
    alcRenderSamplesSOFT(device_, &*(recording.end() - count * channels), count);
  }

 private:
  ALuint decoded(const std::string& file) {
    if (!effects_.contains(file)) {
      // The file is decoded before the map gets its entry, so a damaged one leaves no empty buffer
      // behind to be found next time.
      OggReader ogg(file);
      const std::vector<std::int16_t> samples = ogg.read(ogg.length());
      alGenBuffers(1, &effects_[file]);
      fill_buffer(effects_[file], ogg, samples);
    }
    return effects_[file];
  }

  ALCdevice* device_;
  ALCcontext* context_ = nullptr;
  std::map<std::string, ALuint> effects_;
  int effects_playing_ = 0;
};

std::unique_ptr<OpenAlCard> open_card(ALCdevice* device, std::vector<ALCint> settings) {
  if (!device) return nullptr;
  auto card = std::make_unique<OpenAlCard>(device, std::move(settings));
  // A card without a context is destroyed here, which also closes the device.
  return card->works() ? std::move(card) : nullptr;
}

}  // namespace

std::unique_ptr<SoundCard> open_sound_card() {
  auto card = open_card(alcOpenDevice(nullptr), {});
  // The sound libraries may have complained already; this says what comes of it.
  if (!card)
    std::fputs("There is no sound card to play on, so the game goes on in silence.\n", stderr);
  return card;
}

std::unique_ptr<Recorder> Recorder::open() {
  // A loopback device has no output of its own and mixes only when record asks, so its rate and
  // sample format must be given here. Stereo and 16 bits match the layout that record writes.
  auto card = open_card(alcLoopbackOpenDeviceSOFT(nullptr),
                        {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                         ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
  if (!card) throw FatalError("Could not start the sound mixer.");
  return card;
}
