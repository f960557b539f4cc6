/*
 * Manages a renderer's material slots and its world box. Both material getters go through OwnCopy,
 * which puts a private copy in the slot and remembers it in copies_; the assigning methods leave
 * copies_ alone, since a stale entry simply stops matching. The box comes from the virtual hooks
 * and is carried to world space by TransformBounds.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/math/Matrix.h"

namespace tb {

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty())
    materials_.push_back(std::move(material));
  else
    materials_.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnCopy(std::size_t slot) {
  std::shared_ptr<Material>& m = materials_[slot];
  if (!m) return nullptr;
  if (copies_.size() < materials_.size()) copies_.resize(materials_.size());
  // Without this test each access would clone again and add another " (Instance)" to the name. m
  // is not null here, so an expired entry, which locks to null, cannot match.
  if (copies_[slot].lock() == m) return m;
  auto copy = std::make_shared<Material>(*m);
  copy->name = m->name + " (Instance)";
  copies_[slot] = copy;
  m = copy;
  return m;
}

std::shared_ptr<Material> Renderer::material() { return materials_.empty() ? nullptr : OwnCopy(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
  return materials_;
}

Bounds Renderer::bounds() const {
  const Transform* t = BoundsTransform();
  if (!t) t = transform();
  Bounds local;
  if (!LocalBounds(local)) return Bounds(t->position(), Vec3(0.0f));
  return TransformBounds(t->localToWorldMatrix(), local);
}

Bounds TransformBounds(const Mat4& m, const Bounds& local) {
  const Vec3 centre = MultiplyPoint3x4(m, local.center);
  Vec3 half(0.0f);
  // Each world axis gathers the absolute reach of the three local half-axes.
  for (int axis = 0; axis < 3; ++axis) {
    // Half-extents (1, 2, 0) turned 90 degrees about z give columns (0, 1, 0) and (-2, 0, 0), so
    // half becomes (2, 1, 0).
    const Vec3 column = Vec3(m[axis]) * local.extents[axis];
    half += glm::abs(column);
  }
  return Bounds(centre, half * 2.0f);
}

}  // namespace tb
