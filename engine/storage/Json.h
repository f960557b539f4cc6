// The one JSON type of the project: nlohmann's JSON with keys kept in
// insertion order, so files we write read back and diff in a stable order.
#pragma once

#include <nlohmann/json.hpp>

namespace tb {

using Json = nlohmann::ordered_json;

}  // namespace tb
