#include "runtime/files.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "runtime/engine.h"
#include "runtime/utf8.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& action, const std::string& file, int error) {
  throw std::runtime_error("Could not " + action + " " + file + ": " + std::strerror(error));
}

std::string join(const std::string& folder, std::string_view name) {
  return folder + "/" + std::string(name);
}

bool write_fully(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

bool is_regular(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

/// Whether `path` still names the file that is open.
bool names(const std::string& path, int descriptor) {
  struct stat named {};
  struct stat open {};
  return lstat(path.c_str(), &named) == 0 && fstat(descriptor, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

constexpr std::string_view draft_letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t draft_mark_length = 6;
constexpr std::string_view draft_ending = ".draft";

/// "TUSKMERE.sav.k3Xq9Z.draft" for a draft of "TUSKMERE.sav".
bool is_draft_name(std::string_view name, std::string_view file) {
  if (name.size() != file.size() + 1 + draft_mark_length + draft_ending.size()) return false;
  if (!name.starts_with(file) || !name.ends_with(draft_ending)) return false;
  name.remove_prefix(file.size());
  if (name.front() != '.') return false;
  return std::ranges::all_of(name.substr(1, draft_mark_length), [](char letter) {
    return draft_letters.find(letter) != draft_letters.npos;
  });
}

/// A new file of its own name beside the file that it will replace, locked while it is written.
struct Draft {
  static std::optional<Draft> create(const std::string& file) {
    std::random_device entropy;
    std::uniform_int_distribution<std::size_t> letter(0, draft_letters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = file + ".";
      for (std::size_t i = 0; i < draft_mark_length; ++i) name += draft_letters[letter(entropy)];
      name += draft_ending;
      // Never through a link, and never into a file that is there already. The umask decides
      // who may read it, as for any other file the player makes.
      const int descriptor =
          open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (descriptor < 0 && errno == EEXIST) continue;
      if (descriptor < 0) return std::nullopt;
      // Where the folder has no locks, it goes on without one.
      while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
      }
      // A game that started just now may have taken it for an abandoned draft and removed it.
      if (names(name, descriptor)) return Draft{std::move(name), descriptor};
      close(descriptor);
    }
    errno = EEXIST;
    return std::nullopt;
  }

  Draft(std::string name, int descriptor) : name(std::move(name)), descriptor(descriptor) {}
  Draft(Draft&& other) noexcept
      : name(std::move(other.name)), descriptor(std::exchange(other.descriptor, -1)) {}
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  Draft& operator=(Draft&&) = delete;
  /// Held open, and so locked, until it has been renamed.
  ~Draft() {
    if (descriptor >= 0) close(descriptor);
  }

  std::string name;
  int descriptor;
};

/// Flushes a whole draft to the disk and renames it over its file: the error, or 0. A draft that
/// fails is removed.
int finish(const std::string& file, const Draft& draft, bool lasting) {
  int error = !lasting || fsync(draft.descriptor) == 0 ? 0 : errno;
  if (error == 0 && std::rename(draft.name.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) unlink(draft.name.c_str());
  return error;
}

std::string write_failure(const std::string& file, int error) {
  return "Could not write " + file + ": " + std::strerror(error);
}

/// Finishes the drafts of lasting files on a thread of its own, one after another in the order they
/// were written, since waiting for the disk can take longer than a frame. Until a file's last draft
/// is renamed, its newest content is kept here for the game to read.
class Writer {
 public:
  /// One for the whole process, never destroyed: its thread may outlive every other object.
  static Writer& the() {
    static Writer* const writer = new Writer;
    return *writer;
  }

  void add(const std::string& file, Draft draft, std::string_view content) {
    std::unique_lock lock(guard_);
    if (forked_) {
      lock.unlock();
      if (const int error = finish(file, draft, true))
        throw std::runtime_error(write_failure(file, error));
      return;
    }
    if (!started_) start();
    // A game that writes faster than the disk takes it is held up rather than left holding every
    // draft open.
    idle_.wait(lock, [&] { return queue_.size() < most_waiting; });
    Newest& newest = newest_[file];
    newest.content = content;
    ++newest.writes;
    queue_.push_back({file, std::move(draft)});
    ++asked_;
    work_.notify_one();
  }

  std::optional<std::string> newest(const std::string& file) {
    const std::lock_guard lock(guard_);
    const auto found = newest_.find(file);
    if (found == newest_.end()) return std::nullopt;
    return found->second.content;
  }

  /// Until every write asked for so far, or each one of `file`, is done.
  void wait(const std::string& file) {
    std::unique_lock lock(guard_);
    if (forked_) return;
    if (file.empty()) {
      // A write asked for later is no concern of this wait.
      const long until = asked_;
      idle_.wait(lock, [&] { return done_ >= until; });
    } else {
      idle_.wait(lock, [&] { return !newest_.contains(file); });
    }
  }

  std::optional<std::string> take_failure() {
    const std::lock_guard lock(guard_);
    return std::exchange(failure_, std::nullopt);
  }

 private:
  static constexpr std::size_t most_waiting = 64;

  struct Write {
    std::string file;
    Draft draft;
  };
  struct Newest {
    std::string content;
    int writes = 0;  // on their way
  };

  Writer() {
    // Whatever was asked for is on the disk before a child is forked. The child has no thread of
    // ours: it writes at once, waiting for the disk, so that nothing it writes is left undone.
    pthread_atfork([] { the().before_fork(); }, [] { the().guard_.unlock(); },
                   [] { the().in_child(); });
  }

  void start() {
    started_ = true;
    std::thread([this] { run(); }).detach();
    // And before the process ends.
    std::atexit([] { the().wait(""); });
  }

  void run() {
    pthread_setname_np(pthread_self(), "writer");
    std::unique_lock lock(guard_);
    for (;;) {
      work_.wait(lock, [&] { return !queue_.empty(); });
      // The write stays in the queue until it is done, so that a wait sees it. Writes added behind
      // it leave it where it is.
      const Write& write = queue_.front();
      lock.unlock();
      const int error = finish(write.file, write.draft, true);
      lock.lock();
      if (error != 0 && !failure_) failure_ = write_failure(write.file, error);
      const auto newest = newest_.find(write.file);
      if (--newest->second.writes == 0) newest_.erase(newest);
      queue_.pop_front();  // which closes the draft, and so gives up its lock
      ++done_;
      idle_.notify_all();
    }
  }

  void before_fork() {
    std::unique_lock lock(guard_);
    idle_.wait(lock, [&] { return queue_.empty(); });
    lock.release();  // held through the fork, so that the child finds it free
  }

  void in_child() {
    forked_ = true;
    guard_.unlock();
  }

  std::mutex guard_;
  std::condition_variable work_;  // for the writer's thread
  std::condition_variable idle_;  // for those that wait for it
  std::deque<Write> queue_;
  std::map<std::string, Newest> newest_;
  std::optional<std::string> failure_;
  long asked_ = 0, done_ = 0;
  bool started_ = false;
  bool forked_ = false;
};

// Made as the program starts, so that a child forked before the first write knows itself.
[[maybe_unused]] const Writer& writer_at_start = Writer::the();

}  // namespace

std::string data_file(std::string_view name) { return join(engine().folders.data, name); }
std::string working_file(std::string_view name) { return join(working_folder(), name); }
std::string temporary_file(std::string_view name) { return join(engine().folders.temporary, name); }
const std::string& working_folder() { return engine().folders.working; }

bool file_exists(const std::string& file) {
  if (Writer::the().newest(file)) return true;
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

bool folder_exists(const std::string& folder) {
  std::error_code ignored;
  return fs::is_directory(folder, ignored);
}

void create_folder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) fail("create", folder, error.value());
}

void remove_file(const std::string& file) {
  Writer::the().wait(file);
  if (unlink(file.c_str()) != 0 && errno != ENOENT) fail("remove", file, errno);
}

void copy_file_over(const std::string& from, const std::string& to) {
  const std::optional<std::string> content = read_file(from);
  if (!content) throw std::runtime_error("Could not read " + from);
  write_file(to, *content);
}

std::optional<std::string> read_file(const std::string& file) {
  if (std::optional<std::string> newest = Writer::the().newest(file)) return newest;
  if (!file_exists(file)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

std::optional<std::vector<std::string>> read_lines(const std::string& file) {
  const std::optional<std::string> content = read_file(file);
  if (!content) return std::nullopt;
  std::vector<std::string> lines;
  std::istringstream stream(*content);
  for (std::string line; std::getline(stream, line);) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

void write_file(const std::string& file, std::string_view content) {
  // Written to a new file beside this one and renamed over it, so that a failure leaves the old
  // one whole. The draft's name is its own: whatever else stands in the folder, a link or another
  // game's draft, is never written through.
  struct stat status {};
  // A folder in the file's place would refuse the rename, which may come after this returns.
  if (lstat(file.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) fail("write", file, EISDIR);
  std::optional<Draft> draft = Draft::create(file);
  if (!draft) fail("write", file, errno);
  if (!write_fully(draft->descriptor, content)) {
    const int error = errno;
    unlink(draft->name.c_str());
    fail("write", file, error);
  }
  // Temporary files need not last, and are finished at once without waiting for the disk.
  if (file.starts_with(temporary_file(""))) {
    if (const int error = finish(file, *draft, false)) fail("write", file, error);
    return;
  }
  Writer::the().add(file, std::move(*draft), content);
}

void wait_for_writes(const std::string& file) { Writer::the().wait(file); }

std::optional<std::string> failed_write() { return Writer::the().take_failure(); }

void remove_abandoned_drafts(const std::string& folder, const std::vector<std::string>& files) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const bool ours = std::ranges::any_of(
        files, [&](const std::string& file) { return is_draft_name(name, file); });
    if (!ours) continue;
    // Another game in this folder holds the lock on the draft it is writing.
    const int descriptor =
        open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) continue;
    if (is_regular(descriptor) && flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
        names(entry.path().string(), descriptor)) {
      unlink(entry.path().c_str());
    }
    close(descriptor);
  }
}

IniFile::IniFile(std::string file) : file_(std::move(file)) {
  std::string content = read_file(file_).value_or("");
  // The parser stops at a NUL, so that whatever follows it would be lost at the next save. The
  // mark that stands in for it leaves its key unreadable, and so at its default, and keeps the
  // rest.
  for (std::size_t at; (at = content.find('\0')) != content.npos;) {
    content.replace(at, 1, "\xEF\xBF\xBD");
  }
  CSimpleIniCaseA ini(true);
  if (ini.LoadData(content) < 0) return;
  CSimpleIniCaseA::TNamesDepend sections;
  ini.GetAllSections(sections);
  for (const auto& section : sections) {
    for (const auto& [key, value] : *ini.GetSection(section.pItem)) {
      set(section.pItem, key.pItem, value);
    }
  }
}

std::string IniFile::text(const std::string& section, const std::string& key,
                          const std::string& fallback) const {
  const auto found = values_.find({section, key});
  return found == values_.end() ? fallback : found->second;
}

double IniFile::number(const std::string& section, const std::string& key, double fallback) const {
  return parse_number(text(section, key, "")).value_or(fallback);
}

void IniFile::set(const std::string& section, const std::string& key, const std::string& value) {
  values_[{section, key}] = value;
}

void IniFile::set(const std::string& section, const std::string& key, double value) {
  set(section, key, number_text(value));
}

void IniFile::save() const {
  CSimpleIniCaseA ini(true);
  ini.SetSpaces(false);
  for (const auto& [name, value] : values_) {
    ini.SetValue(name.first.c_str(), name.second.c_str(), value.c_str());
  }
  std::string content;
  ini.Save(content);
  write_file(file_, content);
}

PrivateFolder::PrivateFolder() {
  std::error_code error;
  const fs::path parent = fs::temp_directory_path(error);
  path_ = (error ? fs::path("/tmp") : parent) / "tuskmere-XXXXXX";
  if (!mkdtemp(path_.data())) fail("create", path_, errno);
}

PrivateFolder::~PrivateFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}
