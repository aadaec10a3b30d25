/*
 * Checks a collider's shape once, on construction, and then ties its time in play to a proxy in
 * the physical world. OnEnable builds and registers the proxy, OnDisable undoes both, and a null
 * _proxy means that there is nothing to measure or remove. Shape and kind have no setters, so the
 * checks need no repeating.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/backend/collider_proxy.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sane.h"

namespace Kerbside {
namespace {

bool IsSize(Vec3 size) { return Sane::IsPlace(size) && std::min({size.x, size.y, size.z}) > 0; }

bool IsSound(const BoxShape& box) { return Sane::IsPlace(box.Centre) && IsSize(box.Size); }
bool IsSound(const SphereShape& sphere) {
  return Sane::IsPlace(sphere.Centre) && IsSize(Vec3(sphere.Radius));
}
bool IsSound(const CapsuleShape& capsule) {
  return Sane::IsPlace(capsule.Centre) && IsSize({capsule.Radius, capsule.Height, capsule.Radius});
}
bool IsSound(const HullShape& hull) {
  return !hull.Points.empty() && std::ranges::all_of(hull.Points, &Sane::IsPlace);
}
bool IsSound(const TriangleShape& mesh) {
  // The test for emptiness comes first because std::ranges::max needs at least one element. With 4
  // points, an index of 3 passes and 4 does not.
  return !mesh.Indices.empty() && mesh.Indices.size() % 3 == 0 &&
         std::ranges::max(mesh.Indices) < mesh.Points.size() &&
         std::ranges::all_of(mesh.Points, &Sane::IsPlace);
}

}  // namespace

Collider::Collider(ColliderShape shape, ColliderKind kind) : _shape(std::move(shape)), _kind(kind) {
  if (!std::visit([](const auto& held) { return IsSound(held); }, _shape)) {
    throw std::invalid_argument("A collider's shape is empty, or its numbers make no sense.");
  }
  if (std::holds_alternative<TriangleShape>(_shape) && kind != ColliderKind::Static) {
    throw std::invalid_argument("A collider of triangles must be static.");
  }
}

Collider::Collider(const Collider& original)
    : Component(original), _shape(original._shape), _kind(original._kind) {}

Collider::~Collider() = default;

Bounds Collider::WorldBounds() const {
  if (!_proxy) return {};
  if (_kind != ColliderKind::Static) _proxy->FollowObject();
  return _proxy->Extent();
}

void Collider::OnEnable() {
  auto proxy = std::make_unique<ColliderProxy>(*this);
  PhysicsWorld::Add(*proxy);
  // Kept only once Add has returned: if the solver is full and Add throws, _proxy stays null and
  // OnDisable has nothing to remove.
  _proxy = std::move(proxy);
}

void Collider::OnDisable() {
  if (_proxy) PhysicsWorld::Remove(*_proxy);
  _proxy.reset();
}

}  // namespace Kerbside
