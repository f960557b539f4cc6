/*
 * Keeps one process-wide table of layer names, indexed by layer, and resolves names to indices and
 * masks by searching it. An unnamed layer holds an empty string.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/base/Log.h"

namespace tb {
namespace {

using Table = std::array<std::string, Layers::kCount>;

Table Defaults() {
  Table t;
  t[0] = "Default";
  t[1] = "TransparentFX";
  t[2] = "Ignore Raycast";
  t[4] = "Water";
  t[5] = "UI";
  // The project's own layers. Templates store layer indices, so these stay put.
  t[8] = "LayerTouchByDrag";
  return t;
}

Table& Names() {
  // Built on the first call, so it is ready even for callers that run during static
  // initialisation.
  static Table names = Defaults();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Without this, an empty name would match the first unnamed layer, 3 in the default table.
  if (name.empty()) return -1;
  const Table& t = Names();
  for (int i = 0; i < kCount; ++i)
    if (t[i] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) { return layer >= 0 && layer < kCount ? Names()[layer] : std::string(); }

int Layers::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // An unknown name becomes -1, which MaskOf turns into 0. "Water" and "UI" give 16 | 32 = 48.
  for (std::string_view n : names) mask |= MaskOf(NameToLayer(n));
  return mask;
}

bool Layers::SetName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kCount) {
    LogError("layer index out of range 0..31: " + std::to_string(layer));
    return false;
  }
  // An empty name has no owner, so several layers can be cleared.
  const int owner = NameToLayer(name);
  if (owner >= 0 && owner != layer) {
    LogError("layer name \"" + std::string(name) + "\" already names layer " + std::to_string(owner));
    return false;
  }
  Names()[layer] = std::string(name);
  return true;
}

void Layers::ResetToDefaults() { Names() = Defaults(); }

}  // namespace tb
