#pragma once

#include <any>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "runtime/kind.h"
#include "runtime/room.h"

/// The instances, the room they stand in and the game's state: all that a snapshot holds.
class World {
 public:
  /// What belongs to one visit of a room, besides its instances.
  struct Stage {
    Room room{};
    Rect area = whole_screen;
    View view;
    bool persistent = false;
  };

  explicit World(std::any state);
  World(const World& other);
  World& operator=(const World&) = delete;

  Stage stage;
  std::any state;

  /// In creation order. Instances that died stay in the list until the next sweep.
  std::span<Instance* const> members(const KindInfo& kind) const { return members_[kind.index]; }

  Instance& add(std::unique_ptr<Instance> instance, Point place);
  Instance& replace(Instance& old, std::unique_ptr<Instance> successor);

  /// Leaves the current room for another. False when that one was kept and needs no building.
  bool enter(Room room);
  void release_kept_rooms() { kept_.clear(); }

  /// Marks every instance as gone, for a world that another has replaced.
  void abandon();
  /// Frees the dead. Only between frames, when nothing points at them.
  void sweep();

 private:
  using Instances = std::vector<std::unique_ptr<Instance>>;
  struct KeptRoom {
    Stage stage;
    Instances instances;
  };

  static Instances copy_living(const Instances& instances);
  void enlist(Instance& instance);
  void relist();

  Instances instances_;  // in creation order
  Instances retired_;    // dead and unlisted, until the sweep
  std::vector<std::vector<Instance*>> members_;
  std::map<Room, KeptRoom> kept_;
  InstanceId last_id_ = 0;
};
