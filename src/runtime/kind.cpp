/*
 * Keeps the registry of kinds, which fills as each kind first asks for its information, and
 * answers questions about instances by way of the engine's world. Lookups and counts pass over
 * instances that have died but are still listed.
 */
#include "runtime/kind.h"

#include <deque>

#include "runtime/engine.h"

namespace {

struct Registry {
  // A deque, because parents, the list and callers hold pointers to its elements, which must not
  // move as kinds are added. It stands before `list`, whose initializer reads it.
  std::deque<KindInfo> kinds{{"Instance", nullptr, nullptr, 0}};
  std::vector<const KindInfo*> list{&kinds.front()};
};

Registry& registry() {
  // Made on first use, since kinds register during static initialization, when the order between
  // source files is not fixed.
  static Registry instance;
  return instance;
}

/// "obj_pea" from "... [with T = {anonymous}::obj_pea; ...]".
std::string_view name_in(std::string_view signature) {
  std::string_view name = signature.substr(signature.find("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]"));
  // Searching back from the first '<' leaves scopes inside template arguments alone: "a::b<c::d>"
  // becomes "b<c::d>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace

bool KindInfo::is(const KindInfo& other) const {
  // Compares addresses, so a kind must be registered only once.
  return this == &other || (parent && parent->is(other));
}

const KindInfo& any_kind() { return registry().kinds.front(); }

std::span<const KindInfo* const> all_kinds() { return registry().list; }

const KindInfo* find_kind(std::string_view name) {
  const auto found = std::ranges::find(all_kinds(), name, &KindInfo::name);
  return found == all_kinds().end() ? nullptr : *found;
}

const KindInfo& detail::register_kind(std::string_view signature, const KindInfo* parent,
                                      Factory make) {
  auto& [kinds, list] = registry();
  // The name is a view into the signature, which must therefore last as long as the program. The
  // index is the kind's place in the registry; the root has 0, so the first one registered gets 1.
  kinds.push_back({name_in(signature), parent ? parent : &any_kind(), make, kinds.size()});
  list.push_back(&kinds.back());
  return kinds.back();
}

void detail::throw_missing(const KindInfo& kind) {
  throw std::runtime_error("There is no " + std::string(kind.name) + " here.");
}

Instance* detail::instance_with_id(InstanceId id, const KindInfo& kind) {
  const std::span<Instance* const> candidates = members(kind);
  // The binary search relies on members standing in ascending order of id. An id of 0, which an
  // empty handle holds, matches none, as numbering starts at 1.
  const auto found = std::ranges::lower_bound(candidates, id, {}, &Instance::id);
  return found != candidates.end() && (*found)->id() == id && (*found)->alive() ? *found : nullptr;
}

Instance& detail::change_kind(Instance& instance, const KindInfo& kind) {
  return engine().world().replace(instance, kind.make());
}

std::span<Instance* const> detail::members(const KindInfo& kind) {
  return engine().world().members(kind);
}

Instance& create(std::unique_ptr<Instance> instance, double x, double y) {
  return engine().world().add(std::move(instance), {x, y});
}

Instance& create(const KindInfo& kind, double x, double y) {
  // There is no factory for an abstract kind or one without a default constructor.
  if (!kind.make) throw std::runtime_error(std::string(kind.name) + " cannot stand by itself.");
  return create(kind.make(), x, y);
}

Instance* first(const KindInfo& kind) {
  const std::span<Instance* const> candidates = detail::members(kind);
  const auto found = std::ranges::find_if(candidates, &Instance::alive);
  return found == candidates.end() ? nullptr : *found;
}

int count(const KindInfo& kind) {
  return static_cast<int>(std::ranges::count_if(detail::members(kind), &Instance::alive));
}

void destroy_all(const KindInfo& kind) {
  // The selection copies the list first, so instances that a destroy handler creates are not
  // visited, and those it destroys are skipped.
  for (Instance& instance : Selection<Instance>(detail::members(kind))) instance.destroy();
}
