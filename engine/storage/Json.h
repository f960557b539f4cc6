// The one JSON type of the project (see JsonFwd.h), with the full library.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/JsonFwd.h"
