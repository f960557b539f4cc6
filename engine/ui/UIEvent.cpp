/*
 * Loads an event's template bindings from JSON, failing at the first bad entry.
 */
#include "engine/ui/UIEvent.h"

#include "engine/core/FieldReading.h"

namespace tb {

bool ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& calls, LoadContext& ctx) {
  if (!j.is_array()) return ctx.Fail("expected an array of {\"target\": ref, \"method\": name}");
  // Sized first: target handles resolve later through references into it.
  calls.assign(j.size(), PersistentCall{});
  for (std::size_t i = 0; i < j.size(); ++i) {
    LoadContext::Scope s(ctx, std::to_string(i));
    if (!j[i].is_object() || !j[i].contains("target") || !j[i].contains("method"))
      return ctx.Fail("expected {\"target\": ref, \"method\": name}");
    if (!FieldTableOf<PersistentCall>().Load(&calls[i], j[i], ctx)) return false;
    // Only the name is checked here, as the target is not resolved yet. A target without a
    // matching component shows up later, when UIActions::Call logs an error and returns false.
    if (!UIActions::Exists(calls[i].method)) {
      LoadContext::Scope m(ctx, "method");
      return ctx.Fail("unknown UI action \"" + calls[i].method + "\"");
    }
  }
  return true;
}

}  // namespace tb
