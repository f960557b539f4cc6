/*
 * Loads asset documents from disk and sorts out how a JSON value refers to an asset. ReadAssetFile
 * resolves, reads and parses, then hands the document to the caller's reader; ReadAssetForm only
 * classifies and extracts the path.
 */
#include "engine/core/Asset.h"

#include "engine/core/FieldReading.h"
#include "engine/storage/File.h"

namespace tb {

bool ReadAssetFile(std::string_view path, std::string& error,
                   const std::function<bool(const Json&, LoadContext&)>& read) {
  const std::filesystem::path file = Engine::Current().resources().FileOf(path);
  if (file.empty()) {
    error = "unsafe asset path: " + std::string(path);
    return false;
  }
  const auto bytes = ReadFile(file);
  if (!bytes) {
    error = "asset not found: " + std::string(path);
    return false;
  }
  const std::string text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  Json doc;
  LoadContext ctx;
  ctx.file = file.string();
  // The steps run in order and stop at the first failure, whose message is taken from ctx below.
  if (ctx.Parse(text, doc) && DropGeneratedBy(doc, ctx) && read(doc, ctx)) return true;
  error = ctx.error;
  return false;
}

AssetForm ReadAssetForm(const Json& j, std::string& path, LoadContext& ctx) {
  if (j.is_null()) return AssetForm::Null;
  if (!j.is_object() || !j.contains("asset")) return AssetForm::Inline;
  // Other keys beside "asset" are an error, not inline data.
  if (j.size() != 1 || !j["asset"].is_string()) {
    ctx.Fail("expected {\"asset\": path}");
    return AssetForm::Broken;
  }
  // Checked only for paths, so null and inline values can be read without an engine.
  if (!Engine::HasCurrent()) {
    ctx.Fail("file assets need a running engine");
    return AssetForm::Broken;
  }
  path = j["asset"].get<std::string>();
  return AssetForm::Path;
}

void WriteAssetPath(const std::string& path, Json& out) { out = Json{{"asset", path}}; }

}  // namespace tb
