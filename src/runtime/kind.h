// Object kinds, handles to their instances, and the ways to create and find them. Asking for a
// kind always includes its children, and answers in creation order.
#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/instance.h"

/// Every kind in the program.
std::span<const KindInfo* const> all_kinds();
const KindInfo* find_kind(std::string_view name);

namespace detail {
using Factory = std::unique_ptr<Instance> (*)();
const KindInfo& register_kind(std::string_view signature, const KindInfo* parent, Factory make);
[[noreturn]] void throw_missing(const KindInfo& kind);
Instance* instance_with_id(InstanceId id, const KindInfo& kind);
Instance& change_kind(Instance& instance, const KindInfo& kind);
/// May hold instances that died in this frame.
std::span<Instance* const> members(const KindInfo& kind);

template <class T>
constexpr std::string_view signature_naming() {
  return __PRETTY_FUNCTION__;
}
}  // namespace detail

/// The base of an object kind: `class obj_pea : public Kind<obj_pea>`, or
/// `Kind<obj_hot_pea, obj_pea>` with a parent. A kind is a plain copyable class that names other
/// instances by Ref only, so that copying every instance makes a snapshot.
template <class Self, class Parent = Instance>
class Kind : public Parent {
 public:
  using DeclaredKind = Self;
  using Parent::Parent;

  static const KindInfo& kind_info() {
    static_cast<void>(registered_at_start_);  // even a kind that is only ever asked for
    static const KindInfo& info =
        detail::register_kind(detail::signature_naming<Self>(), parent_info(), factory());
    return info;
  }
  const KindInfo& kind() const override { return kind_info(); }

 private:
  static const KindInfo* parent_info() {
    if constexpr (requires { Parent::kind_info(); }) return &Parent::kind_info();
    return nullptr;
  }
  static detail::Factory factory() {
    if constexpr (std::is_default_constructible_v<Self>) {
      return []() -> std::unique_ptr<Instance> { return std::make_unique<Self>(); };
    }
    return nullptr;
  }
  std::unique_ptr<Instance> clone() const override {
    if constexpr (!std::is_abstract_v<Self>) {
      return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    return nullptr;
  }

  static inline const bool registered_at_start_ = (kind_info(), true);
};

/// The root of every family: the kind of any instance at all.
const KindInfo& any_kind();

template <class T>
const KindInfo& kind_of() {
  if constexpr (std::is_same_v<T, Instance>) {
    return any_kind();
  } else {
    static_assert(std::is_same_v<typename T::DeclaredKind, T>, "derive through Kind<Self, Parent>");
    return T::kind_info();
  }
}

/// `instance` as a T, or null when it is of another kind.
template <class T>
T* as(Instance& instance) {
  return instance.kind().is(kind_of<T>()) ? static_cast<T*>(&instance) : nullptr;
}

/// A handle that goes empty when its target is gone. Using an empty one is a runtime error.
template <class T = Instance>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) : id_(target.id()) {}
  Ref(T* target) : id_(target ? target->id() : 0) {}

  T* get() const { return static_cast<T*>(detail::instance_with_id(id_, kind_of<T>())); }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) detail::throw_missing(kind_of<T>());
    return *target;
  }
  /// Destroys the target, if it is still there.
  void destroy() const {
    if (T* target = get()) target->destroy();
  }
  friend bool operator==(Ref, Ref) = default;

 private:
  InstanceId id_ = 0;
};

/// Instances picked at one moment, to loop over. Those destroyed meanwhile are skipped.
template <class T>
class Selection {
 public:
  class Iterator {
   public:
    explicit Iterator(std::span<Instance* const> rest) : rest_(rest) { skip_dead(); }
    T& operator*() const { return static_cast<T&>(*rest_.front()); }
    void operator++() {
      rest_ = rest_.subspan(1);
      skip_dead();
    }
    bool operator==(std::default_sentinel_t) const { return rest_.empty(); }

   private:
    void skip_dead() {
      while (!rest_.empty() && !rest_.front()->alive()) rest_ = rest_.subspan(1);
    }
    std::span<Instance* const> rest_;
  };

  explicit Selection(std::span<Instance* const> picked) : picked_(picked.begin(), picked.end()) {}
  Iterator begin() const { return Iterator(picked_); }
  std::default_sentinel_t end() const { return {}; }
  bool empty() const { return begin() == end(); }

 private:
  std::vector<Instance*> picked_;
};

// For a kind chosen at run time.
Instance& create(const KindInfo& kind, double x, double y);
Instance& create(std::unique_ptr<Instance> instance, double x, double y);
Instance* first(const KindInfo& kind);
int count(const KindInfo& kind);
std::vector<Instance*> touching(const Instance& self, Point place, const KindInfo& kind);
void destroy_all(const KindInfo& kind);

/// Creates an instance and runs its create handler. Further arguments go to its constructor. The
/// reference holds for this frame; keep a Ref for longer.
template <class T, class... Arguments>
T& create(double x = 0, double y = 0, Arguments&&... arguments) {
  static_assert(std::is_same_v<typename T::DeclaredKind, T>, "derive through Kind<Self, Parent>");
  return static_cast<T&>(create(std::make_unique<T>(std::forward<Arguments>(arguments)...), x, y));
}
template <class T, class... Arguments>
T& create(Point place, Arguments&&... arguments) {
  return create<T>(place.x, place.y, std::forward<Arguments>(arguments)...);
}

/// Changes an instance's kind in place. It keeps its number and all that every Instance has; the
/// new kind's create handler runs, the old kind's destroy handler does not.
template <class T>
T& change_kind(Instance& instance) {
  return static_cast<T&>(detail::change_kind(instance, kind_of<T>()));
}

/// The oldest instance, or null.
template <class T>
T* first() {
  return static_cast<T*>(first(kind_of<T>()));
}

/// The oldest instance of a kind that must be there; a runtime error when it is not.
template <class T>
T& the() {
  T* found = first<T>();
  if (!found) detail::throw_missing(kind_of<T>());
  return *found;
}

template <class T>
bool exists() {
  return first<T>() != nullptr;
}

template <class T>
int count() {
  return count(kind_of<T>());
}

/// `for (obj_pea& pea : each<obj_pea>())`
template <class T>
Selection<T> each() {
  return Selection<T>(detail::members(kind_of<T>()));
}

/// The other instances of a kind that `self` touches, or would touch if it stood at `place`.
template <class T>
Selection<T> touching(const Instance& self, Point place) {
  return Selection<T>(touching(self, place, kind_of<T>()));
}
template <class T>
Selection<T> touching(const Instance& self) {
  return touching<T>(self, self.position());
}

/// Destroys every instance of each kind, kind by kind.
template <class... Kinds>
void destroy_all() {
  (destroy_all(kind_of<Kinds>()), ...);
}
