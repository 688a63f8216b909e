/*
 * Owns the current room's instances in one list sorted by id and mirrors them in a list per kind,
 * where an instance is entered under its own kind and under each ancestor. Death only clears a
 * flag; the sweep later frees the dead and rebuilds the kind lists. Copying a world or leaving a
 * persistent room clones the living, so no two owners share an instance.
 */
#include "runtime/world.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/tally.h"

World::World(std::any state) : state(std::move(state)), members_(all_kinds().size()) {}

World::World(const World& other)
    : stage(other.stage),
      state(other.state),
      instances_(copy_living(other.instances_)),
      members_(other.members_.size()),
      last_id_(other.last_id_) {
  for (const auto& [room, kept] : other.kept_) {
    kept_[room] = {kept.stage, copy_living(kept.instances)};
  }
  // members_ has only its size so far; its pointers must lead to the clones, not to the other
  // world's instances.
  relist();
}

World::Instances World::copy_living(const Instances& instances) {
  Instances copies;
  copies.reserve(instances.size());
  for (const auto& instance : instances) {
    if (instance->alive_) copies.push_back(instance->clone());
  }
  return copies;
}

Instance& World::add(std::unique_ptr<Instance> instance, Point place) {
  Instance& added = *instances_.emplace_back(std::move(instance));
  added.id_ = ++last_id_;
  ++detail::tally.created;
  added.move_to(place);
  added.previous_ = place;
  enlist(added);
  added.on_create();
  return added;
}

Instance& World::replace(Instance& old, std::unique_ptr<Instance> successor) {
  if (!old.alive_) throw std::logic_error("An instance that is gone cannot change its kind.");
  Instance& added = *successor;
  added = old;
  old.alive_ = false;

  // The successor takes the old slot, found by id, so creation order holds. The old instance moves
  // to retired_ because callers may still point at it.
  const auto slot = std::ranges::lower_bound(instances_, old.id_, {}, &Instance::id);
  retired_.push_back(std::exchange(*slot, std::move(successor)));
  for (const KindInfo* kind = &old.kind(); kind; kind = kind->parent) {
    std::erase(members_[kind->index], &old);
  }
  enlist(added);
  added.on_create();
  return added;
}

bool World::enter(Room room) {
  // A phase may still hold pointers to the instances left behind, so they only die here; a kept
  // room keeps copies.
  Instances left_behind;
  for (const auto& instance : instances_) {
    if (!instance->alive_ || instance->persistent) continue;
    if (stage.persistent) left_behind.push_back(instance->clone());
    instance->alive_ = false;
  }
  if (stage.persistent) kept_[stage.room] = {stage, std::move(left_behind)};

  // Looked up after the room left behind was stored, so entering the same persistent room again
  // finds the copy just made.
  auto kept = kept_.extract(room);
  if (kept.empty()) {
    stage = {};
    stage.room = room;
    return true;
  }
  stage = kept.mapped().stage;
  // Persistent instances travel along. The dead are moved out first, since the assignment below
  // would free them at once.
  for (auto& instance : instances_) {
    (instance->alive_ ? kept.mapped().instances : retired_).push_back(std::move(instance));
  }
  instances_ = std::move(kept.mapped().instances);
  // Travellers were appended: kept ids 4 and 9 with a traveller 6 give 4, 9, 6, which would break
  // the binary searches.
  std::ranges::sort(instances_, {}, &Instance::id);
  relist();
  return false;
}

void World::abandon() {
  for (const auto& instance : instances_) instance->alive_ = false;
}

void World::sweep() {
  retired_.clear();
  if (std::erase_if(instances_, [](const auto& instance) { return !instance->alive_; })) relist();
}

void World::enlist(Instance& instance) {
  for (const KindInfo* kind = &instance.kind(); kind; kind = kind->parent) {
    std::vector<Instance*>& list = members_[kind->index];
    // A new instance has the highest id and is appended; a replacement keeps an older one, so id 5
    // goes between 2 and 7.
    const bool newest = list.empty() || list.back()->id_ < instance.id_;
    list.insert(
        newest ? list.end() : std::ranges::lower_bound(list, instance.id_, {}, &Instance::id),
        &instance);
  }
}

void World::relist() {
  for (std::vector<Instance*>& list : members_) list.clear();
  for (const auto& instance : instances_) enlist(*instance);
}
