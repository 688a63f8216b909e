/*
 * Takes the game back to an earlier moment together with the files in its two folders. mark()
 * pairs a moment of the engine with the contents on disk, and return_to() restores both. The
 * folders are read again only after inotify has reported a change, so marks made between writes
 * share one map.
 */
#include "lookahead/timeline.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "runtime/files.h"

namespace {

std::array<std::string, 2> written_folders() {
  return {engine().folders.working, engine().folders.temporary};
}

std::shared_ptr<const Timeline::Files> read_folders() {
  wait_for_writes();
  auto files = std::make_shared<Timeline::Files>();
  for (const std::string& folder : written_folders()) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (const auto content = read_file(entry.path())) (*files)[entry.path()] = *content;
    }
  }
  return files;
}

int checked(int result) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), "cannot watch files");
  return result;
}

}  // namespace

Timeline::Timeline() : watch_(checked(inotify_init1(IN_NONBLOCK))), on_disk_(read_folders()) {
  for (const std::string& folder : written_folders()) {
    checked(inotify_add_watch(watch_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVE | IN_DELETE));
  }
}

Timeline::~Timeline() { close(watch_); }

Timeline::Mark Timeline::mark() {
  catch_up();
  return {engine().moment(), on_disk_};
}

void Timeline::return_to(const Mark& mark) {
  engine().return_to(mark.moment);
  catch_up();
  // Pointers are compared, not contents: the same map means that the disk is already as the mark
  // wants it.
  if (on_disk_ == mark.files) return;

  for (const auto& [path, content] : *on_disk_) {
    if (!mark.files->contains(path)) remove_file(path);
  }
  for (const auto& [path, content] : *mark.files) {
    const auto present = on_disk_->find(path);
    if (present == on_disk_->end() || present->second != content) write_file(path, content);
  }
  wait_for_writes();
  // Empties the queue, or the next catch_up would read the folders again and replace the map that
  // the marks share.
  files_changed();  // by the lines above alone
  on_disk_ = mark.files;
}

bool Timeline::files_changed() {
  bool changed = false;
  // The watch does not block, so read fails once the queue is empty, and that ends the loop.
  for (char events[4096]; read(watch_, events, sizeof events) > 0;) changed = true;
  return changed;
}

void Timeline::catch_up() {
  wait_for_writes();  // so that the folders are told of every write so far
  if (files_changed()) on_disk_ = read_folders();
}
