// Timed pointer actions from a text file, one per line:
//   <time> down|move|up <x> <y>
//   <time> tap <x> <y>                      (down, then up at the same time)
//   <time> drag <x1> <y1> <x2> <y2> <secs>  (down, moves every 1/60 s, up)
// Times are seconds (unscaled) after loading and never go back: a line
// starts no earlier than the previous line ended. '#' starts a comment.
// Numbers are finite; times, durations and the end of a drag lie within
// 0 .. kMaxSeconds, coordinates within -kMaxCoordinate .. kMaxCoordinate.
// Read by the executable's --input flag and fed to the InputSystem.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/PointerAction.h"

namespace tb {

class InputScript {
 public:
  static constexpr double kMaxSeconds = 1'000'000;
  static constexpr double kMaxCoordinate = 1'000'000;
  static constexpr std::size_t kMaxFileBytes = 1u << 20;

  // False on the first bad line; `error` is "file:line: message", with the
  // file's unprintable bytes escaped.
  static bool Parse(std::string_view text, const std::string& file, std::vector<PointerAction>& out,
                    std::string& error);
  // Also false for a path that is not a regular file or a file beyond kMaxFileBytes.
  static bool Load(const std::filesystem::path& path, std::vector<PointerAction>& out, std::string& error);
};

}  // namespace tb
