/*
 * Writes a small JSON template to the temporary directory and checks that UtilInstantiate builds a
 * scene object from it, and that a missing template yields null. Both tests start a CheckedEngine
 * with that directory as its content folder, so a path such as Prefabs/Thing is resolved below it
 * and carries no file ending.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "foundation/UtilInstantiate.h"
#include "foundation/UtilScaleToMeter.h"
#include "tests/support/CheckedEngine.h"

namespace {

std::filesystem::path ContentWithAThing() {
  const auto root = std::filesystem::temp_directory_path() / "tb_util_instantiate";
  std::filesystem::create_directories(root / "Prefabs");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before an engine reads it.
  std::ofstream(root / "Prefabs" / "Thing.json") << R"({"name": "Thing", "transform": {"position": [1, 2, 3]},
            "components": [{"type": "UtilScaleToMeter", "_size": [2, 2, 2]}]})";
  return root;
}

TEST(UtilInstantiateTest, CreatesFromATemplatePathUnderTheParent) {
  tb::testing::CheckedEngine engine({.content_dir = ContentWithAThing()});
  tb::SceneObject* parent = tb::SceneObject::Create("Parent");
  tb::SceneObject* thing = UtilInstantiate::_CreateObject("Prefabs/Thing", parent->transform());
  ASSERT_NE(thing, nullptr);
  EXPECT_EQ(thing->parent(), parent);
  EXPECT_EQ(thing->transform()->localPosition(), tb::Vec3(1, 2, 3));
  EXPECT_EQ(thing->GetComponent<UtilScaleToMeter>()->Size(), tb::Vec3(2));
  // A parent is optional; null is accepted.
  EXPECT_NE(UtilInstantiate::_CreateObject("Prefabs/Thing", nullptr), nullptr);
}

TEST(UtilInstantiateTest, MissingTemplatesGiveNothingAndLeaveNothing) {
  tb::testing::CheckedEngine engine({.content_dir = ContentWithAThing()});
  tb::LogCapture log;
  EXPECT_EQ(UtilInstantiate::_PathOf(UtilInstantiate::IntantiateType::PfTest), "Prefabs/");
  EXPECT_EQ(UtilInstantiate::_CreateObject("Prefabs/Missing", nullptr), nullptr);
  // The test kind's path is only the folder, which holds no template.
  EXPECT_EQ(UtilInstantiate::_CreateObject<UtilScaleToMeter>(UtilInstantiate::IntantiateType::PfTest, nullptr),
            nullptr);
  // A failed creation may not leave a half-built object in the scene, nor count as an error in the
  // log.
  EXPECT_TRUE(engine.roots().empty());
  EXPECT_FALSE(log.Has(tb::LogLevel::Error));
}

}  // namespace
