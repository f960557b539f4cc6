/*
 * Pins the iteration order of OrderedSlotMap, read through Keys: entries come out in slot order,
 * and a new key takes the most recently freed slot or, with none free, goes to the end. Replacing,
 * clearing and copying are then checked against that rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/OrderedSlotMap.h"

namespace {

std::vector<int> Keys(const OrderedSlotMap<int, std::string>& map) {
  std::vector<int> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(OrderedSlotMapTest, LastFreedSlotIsReusedFirst) {
  OrderedSlotMap<int, std::string> map;
  for (int k : {10, 20, 30, 40}) map.Set(k, std::to_string(k));
  map.Remove(20);
  map.Remove(40);
  EXPECT_EQ(Keys(map), (std::vector<int>{10, 30}));
  map.Set(50, "a");  // takes 40's slot
  map.Set(60, "b");  // takes 20's slot
  map.Set(70, "c");  // appended
  EXPECT_EQ(Keys(map), (std::vector<int>{10, 60, 30, 50, 70}));
  EXPECT_EQ(map.size(), 5u);
}

TEST(OrderedSlotMapTest, ReplacingKeepsThePlaceAndClearForgetsFreeSlots) {
  OrderedSlotMap<int, std::string> map;
  map.Set(1, "x");
  map.Set(2, "y");
  map.Set(1, "z");
  EXPECT_EQ(Keys(map), (std::vector<int>{1, 2}));
  EXPECT_EQ(map.Get(1), "z");
  map[3] += "w";
  EXPECT_EQ(map.Get(3), "w");
  EXPECT_FALSE(map.Remove(9));
  // Leaves a freed slot behind, so the order 4, 5 below is reached with something for Clear to
  // forget.
  map.Remove(1);
  map.Clear();
  EXPECT_TRUE(map.empty());
  map.Set(4, "a");
  map.Set(5, "b");
  EXPECT_EQ(Keys(map), (std::vector<int>{4, 5}));
  EXPECT_EQ(map.Get(1, "none"), "none");
}

TEST(OrderedSlotMapTest, CopiesKeepOrderAndAreIndependent) {
  OrderedSlotMap<int, std::string> map;
  for (int k : {1, 2, 3}) map.Set(k, "v");
  map.Remove(1);
  OrderedSlotMap<int, std::string> copy = map;
  // The copy carries the freed slot too: 9 lands where 1 stood, ahead of 2 and 3, while the source
  // map stays at 2, 3.
  copy.Set(9, "n");
  EXPECT_EQ(Keys(copy), (std::vector<int>{9, 2, 3}));
  EXPECT_EQ(Keys(map), (std::vector<int>{2, 3}));
  map = copy;
  EXPECT_EQ(Keys(map), (std::vector<int>{9, 2, 3}));
}

}  // namespace
