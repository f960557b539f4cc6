/*
 * Reads animation curves and gradients from JSON through FieldTraits and checks them by evaluating
 * a point. Each valid value is then written with WriteField and read again, and the copy must
 * equal the first. Invalid input must make the read fail and leave a message in the LoadContext
 * that begins with the place of the fault.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/CurveFields.h"
#include "engine/core/FieldReading.h"

namespace tb::testing {
namespace {

TEST(CurveFieldsTest, CurvesRoundTrip) {
  struct Case {
    const char* json;
    float at, expect;
  } cases[] = {
      {"[[0, 0, 1, 1], [1, 1, 1, 1]]", 0.5f, 0.5f},
      {R"({"keys": [[0, 0], [1, 2]], "postWrapMode": "Loop"})", 1.5f, 1.0f},
      {R"({"keys": [[0, 3, 0, "inf"], [1, 5]]})", 0.5f, 3.0f},  // a step holds the first value
      {"[]", 0.3f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A new context for each case, so an error cannot carry over. In the looping case 1.5 wraps to
    // 0.5, halfway from 0 to 2, which gives 1; a curve without keys gives 0.
    LoadContext ctx;
    AnimationCurve curve;
    ASSERT_TRUE(FieldTraits<AnimationCurve>::Read(Json::parse(c.json), curve, ctx)) << ctx.error;
    EXPECT_NEAR(curve.Evaluate(c.at), c.expect, 1e-5f);
    AnimationCurve again;
    ASSERT_TRUE(FieldTraits<AnimationCurve>::Read(WriteField(curve), again, ctx));
    EXPECT_EQ(again, curve);
  }
}

TEST(CurveFieldsTest, GradientsRoundTrip) {
  LoadContext ctx;
  Gradient g;
  ASSERT_TRUE(FieldTraits<Gradient>::Read(Json::parse(R"({"colorKeys": [{"color": "#FF0000FF", "time": 0},
      {"color": [0, 0, 1], "time": 1}], "alphaKeys": [{"alpha": 0, "time": 0}, {"alpha": 1, "time": 1}]})"),
                                          g, ctx))
      << ctx.error;
  // Halfway, red and blue are mixed equally, and alpha, which has its own keys, is 0.5 too.
  const Color mid = g.Evaluate(0.5f);
  EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
  EXPECT_NEAR(mid.b, 0.5f, 1e-5f);
  EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
  Gradient again;
  ASSERT_TRUE(FieldTraits<Gradient>::Read(WriteField(g), again, ctx));
  EXPECT_EQ(again, g);
}

TEST(CurveFieldsTest, BadInputIsAnErrorWithItsPlace) {
  struct Case {
    bool curve;
    const char* json;
    const char* error;
  } cases[] = {
      {true, "[[0]]", "/0: expected [time, value]"},
      {true, R"([[0, "x"]])", "/0/1: expected a number"},
      {true, R"([[0, "inf"]])", "/0/1: time and value must be finite"},
      {true, R"({"keys": [], "wrap": "Loop"})", "/wrap: unknown field"},
      {true, R"({"postWrapMode": "Bounce"})", "/postWrapMode: expected"},
      {false, R"({"colorKeys": [{"color": "red"}]})", "/colorKeys/0/color: expected"},
      {false, R"({"alphaKeys": [{},{},{},{},{},{},{},{},{}]})", "/alphaKeys: at most 8 keys"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LoadContext ctx;
    AnimationCurve curve;
    Gradient g;
    const Json j = Json::parse(c.json);
    EXPECT_FALSE(c.curve ? FieldTraits<AnimationCurve>::Read(j, curve, ctx) : FieldTraits<Gradient>::Read(j, g, ctx));
    // The expected text may be just the start of the message. Nine alpha keys are one more than
    // the limit.
    EXPECT_NE(ctx.error.find(c.error), std::string::npos) << ctx.error;
  }
}

}  // namespace
}  // namespace tb::testing
