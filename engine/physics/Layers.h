// Names of the 32 object layers and the bit masks built from them: layer n is
// bit (1 << n). Ray casts filter colliders by mask, the UI event system filters
// its hits the same way; game code resolves its layer names here.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tb {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;

  // The layer's index, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // The layer's name, or "" when it has none or lies outside 0..31.
  static std::string LayerToName(int layer);
  // Mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
  static constexpr int MaskOf(int layer) {
    return layer >= 0 && layer < kCount ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
  }

  // Names a layer (an empty name clears it). Refused, with an error, for an
  // index outside 0..31 or a name another layer already has.
  static bool SetName(int layer, std::string_view name);
  // Back to the built-in table (tests).
  static void ResetToDefaults();
};

}  // namespace tb
