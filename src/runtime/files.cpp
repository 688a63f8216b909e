#include "runtime/files.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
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
  // Written beside the file and renamed over it, so that a failure leaves the old one whole.
  const std::string draft = file + ".new";
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) fail("write", file, errno);
  // Waiting for the disk can take longer than a frame, and temporary files need not last.
  const bool lasting = !file.starts_with(temporary_file(""));
  int error = write_fully(descriptor, content) && (!lasting || fsync(descriptor) == 0) ? 0 : errno;
  if (close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(draft.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(draft.c_str());
    fail("write", file, error);
  }
}

IniFile::IniFile(std::string file) : file_(std::move(file)) {
  CSimpleIniCaseA ini(true);
  if (ini.LoadData(read_file(file_).value_or("")) < 0) return;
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
