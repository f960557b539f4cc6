// A handle slot comes back with a new generation each time it is freed, until
// its generation has used all its bits: then it is retired, so that a stale
// handle never reads a later object.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"

namespace tb {
namespace {

TEST(HandleSlot, ComesBackWithANewGenerationUntilTheLastThenRetires) {
  auto first = std::make_unique<Object>();
  const std::uint32_t slot = first->handle_index();
  const Handle<Object> stale(first.get());
  const std::uint32_t from = first->handle_generation() + 1;
  first.reset();
  const std::size_t live = ObjectRegistry::LiveCount(), retired = ObjectRegistry::RetiredCount();

  Handle<Object> last;
  for (std::uint32_t generation = from; generation <= ObjectRegistry::kLastGeneration; ++generation) {
    Object reused;  // the slot freed last is handed out first
    ASSERT_EQ(reused.handle_index(), slot);
    ASSERT_EQ(reused.handle_generation(), generation);
    ASSERT_EQ(Handle<Object>(&reused).Get(), &reused);
    ASSERT_EQ(stale.Get(), nullptr);
    if (generation == ObjectRegistry::kLastGeneration) last = Handle<Object>(&reused);
  }
  EXPECT_EQ(ObjectRegistry::RetiredCount(), retired + 1);
  EXPECT_EQ(ObjectRegistry::LiveCount(), live);

  Object next;
  EXPECT_NE(next.handle_index(), slot) << "a slot past its last generation is not handed out again";
  EXPECT_EQ(last.Get(), nullptr);
  EXPECT_EQ(stale.Get(), nullptr);
  EXPECT_EQ(Handle<Object>(&next).Get(), &next);
}

}  // namespace
}  // namespace tb
