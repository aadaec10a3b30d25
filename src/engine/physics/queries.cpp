/*
 * Answers ray, sphere and capsule queries by going through the colliders near the query and
 * testing each one singly. ForEachNear does the filtering for all three. The two casts share
 * Nearest, which cuts the ray down to the stretch near each collider, has a callback test that
 * stretch, and keeps the closest hit. WayOut instead asks the solver for the separation from each
 * collider and keeps the longest. Mobile colliders are brought up to date with their objects as
 * they are visited, so a query does not wait for a step.
 */
#include "engine/physics/queries.h"

#include "engine/physics/backend/solver.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sane.h"

namespace Kerbside::Physics {
namespace {

bool IsWithin(const SceneObject& object, const SceneObject& top) {
  for (const SceneObject* part = &object; part; part = part->Parent().Get()) {
    if (part == &top) return true;
  }
  return false;
}

// Calls `visit(proxy)` for each collider that the filter lets through and that reaches into
// `bounds`.
template <class Visit>
void ForEachNear(const Bounds& bounds, const QueryFilter& filter, const Visit& visit) {
  const auto offer = [&](ColliderProxy& proxy) {
    const SceneObject& object = proxy.Owner().Object();
    if (filter.Layers & LayerBit(object.Layer()) && bounds.Touches(proxy.Extent()) &&
        !(filter.Apart && IsWithin(object, *filter.Apart))) {
      visit(proxy);
    }
  };
  // The solver holds mobile obstacles too. They are left to the loop below, which would otherwise
  // visit them a second time.
  PhysicsWorld::Backend().ForEachObstacle(bounds, [&](ColliderProxy& proxy) {
    if (proxy.Owner().Kind() == ColliderKind::Static) offer(proxy);
  });
  for (ColliderProxy* proxy : PhysicsWorld::MobileColliders()) {
    if (filter.Sees != Sees::Everything && proxy->Owner().Kind() == ColliderKind::Trigger) continue;
    if (filter.Sees == Sees::Obstacles && !proxy->IsObstacle()) continue;
    // Before the offer, which compares the proxy's extent with the bounds.
    proxy->FollowObject();
    offer(*proxy);
  }
}

// From where to where along the ray it is within the bounds; the second is the smaller for a miss.
Vec2 StretchWithin(const Bounds& bounds, const Ray& ray, float length) {
  Vec2 stretch(0, length);
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two planes never crosses them, and dividing by zero could give NaN.
    // It is either between them all the way or misses the box.
    if (ray.Direction[axis] == 0) {
      if (ray.Origin[axis] < bounds.Min[axis] || ray.Origin[axis] > bounds.Max[axis]) return {1, 0};
      continue;
    }
    // For a box from 2 to 4 along X, a ray from 0 towards +X with length 10 gets the stretch 2 to
    // 4. With length 1 it gets 2 to 1, which is a miss. A negative direction swaps the two planes,
    // hence the min and max.
    const Vec2 planes =
        (Vec2(bounds.Min[axis], bounds.Max[axis]) - ray.Origin[axis]) / ray.Direction[axis];
    stretch = {std::max(stretch.x, std::min(planes.x, planes.y)),
               std::min(stretch.y, std::max(planes.x, planes.y))};
  }
  return stretch;
}

// `cast(proxy, from, to)` gives a hit whose distance is a share of that way. It is asked only about
// the stretch near each collider, since its error grows with the length.
template <class Cast>
std::optional<RayHit> Nearest(const Ray& ray, float radius, float length, const QueryFilter& filter,
                              const Cast& cast) {
  const bool hasDirection = std::abs(glm::length(ray.Direction) - 1) < 0.01f;
  // Written as a negation so that a length that is NaN is turned away as well.
  if (!hasDirection || !Sane::IsPlace(ray.Origin) || !(length > 0)) return std::nullopt;
  // An infinite length would make the far end of the path infinite or NaN.
  length = std::min(length, Sane::FarthestPlace);
  const auto at = [&](float distance) { return ray.Origin + ray.Direction * distance; };
  Bounds path;
  path.Include(ray.Origin);
  path.Include(at(length));

  std::optional<RayHit> nearest;
  ForEachNear(path.Grown(radius), filter, [&](ColliderProxy& proxy) {
    // The small margin starts the cast a little short of the collider's extent, not right on a
    // face, where it could count as starting inside.
    const Vec2 stretch = StretchWithin(proxy.Extent().Grown(radius + 0.05f), ray, length);
    if (stretch.y <= stretch.x) return;
    std::optional<RayHit> hit =
        cast(proxy.Form(), ToBt(Pose{at(stretch.x)}), ToBt(Pose{at(stretch.y)}));
    if (!hit) return;
    hit->Target = proxy.Owner();
    // Turns the share of the stretch into a distance along the whole ray: a share of 0.25 between
    // 2 and 4 is 2.5.
    hit->Distance = glm::mix(stretch.x, stretch.y, hit->Distance);
    if (!nearest || hit->Distance < nearest->Distance) nearest = hit;
  });
  return nearest;
}

// The solver's own way is a search, which on a box the size of a house is inexact, or fails.
std::optional<RayHit> CastAtBox(const btBoxShape& box, const btTransform& place,
                                const btVector3& from, const btVector3& to) {
  const Vec3 half = FromBt(box.getHalfExtentsWithMargin());
  // A vector times the basis is multiplied by its transpose, which undoes the rotation. The
  // direction keeps its full length, so a stretch of 0 to 1 covers the whole way and the results
  // are shares.
  const Ray way{FromBt(place.invXform(from)), FromBt((to - from) * place.getBasis())};
  const Vec2 shares = StretchWithin({-half, half}, way, 1);
  // An entry at 0 means that the way starts in the box, or on its face, and that counts as no hit.
  if (shares.x <= 0 || shares.y < shares.x) return std::nullopt;

  const Vec3 point = way.Origin + way.Direction * shares.x;
  // The face that was entered is the one the point has no depth behind. With half sizes (2, 1, 1)
  // and the point (-2, 0.5, 0), the depths are (0, 0.5, 1), so the axis is X and the normal points
  // along the box's negative X.
  const Vec3 depths = half - glm::abs(point);
  const int axis = depths.x < std::min(depths.y, depths.z) ? 0 : depths.y < depths.z ? 1 : 2;
  return RayHit{nullptr, FromBt(place * ToBt(point)),
                FromBt(place.getBasis().getColumn(axis)) * glm::sign(point[axis]), shares.x};
}

}  // namespace

std::optional<RayHit> CastRay(const Ray& ray, float length, const QueryFilter& filter) {
  const auto cast = [](btCollisionObject& form, const btTransform& from,
                       const btTransform& to) -> std::optional<RayHit> {
    if (const auto* box = dynamic_cast<const btBoxShape*>(form.getCollisionShape())) {
      return CastAtBox(*box, form.getWorldTransform(), from.getOrigin(), to.getOrigin());
    }
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &form, form.getCollisionShape(),
                                    form.getWorldTransform(), result);
    if (!result.hasHit()) return std::nullopt;
    return RayHit{nullptr, FromBt(result.m_hitPointWorld),
                  glm::normalize(FromBt(result.m_hitNormalWorld)), result.m_closestHitFraction};
  };
  return Nearest(ray, 0, length, filter, cast);
}

std::optional<RayHit> CastSphere(const Ray& ray, float radius, float length,
                                 const QueryFilter& filter) {
  const btSphereShape ball(Sane::Within(radius, 1e-3f, 100));
  const auto cast = [&](btCollisionObject& form, const btTransform& from,
                        const btTransform& to) -> std::optional<RayHit> {
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&ball, from, to, &form, form.getCollisionShape(),
                                        form.getWorldTransform(), result, 0);
    if (!result.hasHit()) return std::nullopt;
    return RayHit{nullptr, FromBt(result.m_hitPointWorld), FromBt(result.m_hitNormalWorld),
                  result.m_closestHitFraction};
  };
  // Takes the radius back from the ball, so that the search is widened by the limited value and
  // not by the one passed in.
  return Nearest(ray, ball.getRadius(), length, filter, cast);
}

std::optional<Vec3> WayOut(const CapsuleShape& capsule, const QueryFilter& filter) {
  if (!Sane::IsPlace(capsule.Centre)) return std::nullopt;
  const float radius = Sane::Within(capsule.Radius, 1e-3f, 100);
  // Bullet measures a capsule between the centres of its end caps. A height of 1.4 with a radius
  // of 0.32 leaves a shaft of 0.76, and a capsule lower than two radii becomes a ball.
  const float shaft = Sane::Within(capsule.Height - 2 * radius, 0, 100);
  btCapsuleShape shape(radius, shaft);
  btCollisionObject form;
  form.setCollisionShape(&shape);
  form.setWorldTransform(ToBt(Pose{capsule.Centre}));

  const Vec3 half(radius, radius + shaft / 2, radius);
  std::optional<Vec3> longest;
  ForEachNear({capsule.Centre - half, capsule.Centre + half}, filter, [&](ColliderProxy& proxy) {
    const std::optional<Vec3> way = PhysicsWorld::Backend().Separation(form, proxy.Form());
    // The moves are not added up, so a caller touching several colliders has to ask again after
    // moving.
    if (way && (!longest || glm::length(*way) > glm::length(*longest))) longest = way;
  });
  return longest;
}

}  // namespace Kerbside::Physics
