// Timed pointer actions from a text file, one per line:
//   <time> down|move|up <x> <y>
//   <time> tap <x> <y>                      (down, then up at the same time)
//   <time> drag <x1> <y1> <x2> <y2> <secs>  (down, moves every 1/60 s, up)
// Times are seconds (unscaled) after loading and never go back: a line
// starts no earlier than the previous line ended. '#' starts a comment.
// Read by the executable's --input flag and fed to the InputSystem.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/PointerAction.h"

namespace tb {

class InputScript {
 public:
  // False on the first bad line; `error` is "file:line: message".
  static bool Parse(std::string_view text, const std::string& file, std::vector<PointerAction>& out,
                    std::string& error);
  static bool Load(const std::filesystem::path& path, std::vector<PointerAction>& out, std::string& error);
};

}  // namespace tb
