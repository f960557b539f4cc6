// For code that reads or writes template JSON by hand (asset readers, the
// template loader, tools): the full JSON library plus small helpers over the
// field kinds of Fields.h. Headers should include Fields.h instead.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/storage/Json.h"

namespace tb {

// Takes the top-level "generated_by" (the generator that wrote the file, see
// tools/check_generated.py) out of a document; fails when it is not a text.
bool DropGeneratedBy(Json& doc, LoadContext& ctx);

// Fails on any key of `object` not in `allowed` (and on a non-object).
bool CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, LoadContext& ctx);

// Reads object[key] into v when present; v keeps its value otherwise.
template <class V>
bool ReadOptional(const Json& object, const char* key, V& v, LoadContext& ctx) {
  auto it = object.find(key);
  if (it == object.end()) return true;
  LoadContext::Scope s(ctx, key);
  return FieldTraits<V>::Read(*it, v, ctx);
}

// The JSON form of a value of any field kind.
template <class V>
Json WriteField(const V& v) {
  Json out;
  FieldTraits<V>::Write(v, out);
  return out;
}

}  // namespace tb
