// Base of everything drawn: the enabled flag (the component's), shared
// material slots, per-renderer material copies made on first access, and
// world bounds. Effects, figure parts and tweens change its materials;
// nothing draws headless.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace tb {

class Renderer : public Component {
 public:
  // The slots as assigned; reading them never copies.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void set_sharedMaterial(std::shared_ptr<Material> material);

  // This renderer's own copy of slot 0 (or of every slot): made on first
  // access and put in the slot, so later reads, shared ones included, give
  // the copy. A material assigned later is copied again on the next access.
  std::shared_ptr<Material> material();
  std::vector<std::shared_ptr<Material>> materials();
  // Assigning puts the material in the slot; it is still copied on access.
  void set_material(std::shared_ptr<Material> material) { set_sharedMaterial(std::move(material)); }
  void set_materials(std::vector<std::shared_ptr<Material>> materials) { set_sharedMaterials(std::move(materials)); }

  // World-space box; a zero box at the object's position when there is nothing to measure.
  virtual Bounds bounds() const;

  int sortingOrder = 0;

  static void Describe(Fields<Renderer>& f) {
    f.Add("materials", &Renderer::materials_).Add("sortingOrder", &Renderer::sortingOrder);
  }

 protected:
  // Extent in the space of BoundsTransform(); false when there is none.
  virtual bool LocalBounds(Bounds& /*out*/) const { return false; }
  virtual const Transform* BoundsTransform() const { return transform(); }

 private:
  std::shared_ptr<Material> OwnCopy(std::size_t slot);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<std::weak_ptr<Material>> copies_;  // per slot, the copy this renderer made
};

// World box around a local box under `m`.
Bounds TransformBounds(const Mat4& m, const Bounds& local);

}  // namespace tb
