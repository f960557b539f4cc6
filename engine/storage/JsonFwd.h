// The one JSON type of the project, declared only: headers that merely pass
// JSON values around include this and stay free of the full library.
// nlohmann's JSON with keys kept in insertion order, so files we write read
// back and diff in a stable order. Include Json.h to use it.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tb {

using Json = nlohmann::ordered_json;

}  // namespace tb
