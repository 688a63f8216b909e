#include "runtime/files.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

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

}  // namespace

std::string data_file(std::string_view name) { return join(engine().folders.data, name); }
std::string working_file(std::string_view name) { return join(working_folder(), name); }
std::string temporary_file(std::string_view name) { return join(engine().folders.temporary, name); }
const std::string& working_folder() { return engine().folders.working; }

bool file_exists(const std::string& file) {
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
  if (unlink(file.c_str()) != 0 && errno != ENOENT) fail("remove", file, errno);
}

void copy_file_over(const std::string& from, const std::string& to) {
  const std::optional<std::string> content = read_file(from);
  if (!content) throw std::runtime_error("Could not read " + from);
  write_file(to, *content);
}

std::optional<std::string> read_file(const std::string& file) {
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
  const std::optional<Draft> draft = Draft::create(file);
  if (!draft) fail("write", file, errno);
  // Waiting for the disk can take longer than a frame, and temporary files need not last.
  const bool lasting = !file.starts_with(temporary_file(""));
  int error = write_fully(draft->descriptor, content) && (!lasting || fsync(draft->descriptor) == 0)
                  ? 0
                  : errno;
  if (error == 0 && std::rename(draft->name.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(draft->name.c_str());
    fail("write", file, error);
  }
}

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
