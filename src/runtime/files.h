// Files. A failed write, copy or removal throws, naming the file, and leaves the old file whole.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A file shipped beside the game.
std::string data_file(std::string_view name);
/// One of the player's files.
std::string working_file(std::string_view name);
/// A file in a folder that is private to the user and lasts for this run.
std::string temporary_file(std::string_view name);
const std::string& working_folder();

bool file_exists(const std::string& file);
bool folder_exists(const std::string& folder);
void create_folder(const std::string& folder);
/// A file that is not there is no failure.
void remove_file(const std::string& file);
void copy_file_over(const std::string& from, const std::string& to);

/// Nothing when the file cannot be read.
std::optional<std::string> read_file(const std::string& file);
/// Lines may end in CR LF or LF; the last needs no ending.
std::optional<std::vector<std::string>> read_lines(const std::string& file);
/// Through a new draft beside the file, renamed over it once it is whole. A lasting file (any but a
/// temporary one) is flushed to the disk and renamed on a thread of its own, after the writes asked
/// for before it, so that the game goes on meanwhile; these functions see its new content at once.
void write_file(const std::string& file, std::string_view content);
/// Waits until the lasting writes of `file` that were asked for are done, or with no file all of
/// them: for what looks at the disk itself, such as a listing of a folder, a decoder given the
/// file's name, or another process. The end of a game waits for all of them.
void wait_for_writes(const std::string& file = "");
/// A lasting write that failed only after `write_file` had returned, in the words that it would
/// have thrown; the first since the last call.
std::optional<std::string> failed_write();
/// Removes the drafts of these files that a write cut short left in the folder. A draft that
/// another game is writing at the time is left alone.
void remove_abandoned_drafts(const std::string& folder, const std::vector<std::string>& files);

/// A file of sections, keys and values, read when this is made. Missing or damaged, it is empty; a
/// line that holds a NUL byte is damaged, and the others are kept.
class IniFile {
 public:
  explicit IniFile(std::string file);

  std::string text(const std::string& section, const std::string& key,
                   const std::string& fallback) const;
  /// The fallback also stands in for a value that is no finite number.
  double number(const std::string& section, const std::string& key, double fallback) const;
  void set(const std::string& section, const std::string& key, const std::string& value);
  void set(const std::string& section, const std::string& key, double value);
  void save() const;

 private:
  std::string file_;
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

/// A new folder that only the user can enter, removed with all it holds when this goes.
class PrivateFolder {
 public:
  PrivateFolder();
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
