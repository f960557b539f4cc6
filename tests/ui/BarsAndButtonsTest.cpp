// The gauge bar, the plain slider, the level-circle row, the image and colour
// buttons, the message box and the auto-hide button, each on a small inline
// template.
#include "tests/ui/UITestSupport.h"
#include "ui/PfUILevelProgress.h"
#include "ui/PfUISlider.h"
#include "ui/QZAutoHideButton.h"
#include "ui/QZPfUIImageButton.h"
#include "ui/QZPfUIMenuLevelComplete.h"
#include "ui/QZPfUIProgressBar.h"
#include "ui/QZUIProgressImage.h"
#include "ui/UIButtonColor.h"
#include "ui/UIMessageBox.h"

namespace uitest {
namespace {

// Drives small UI widgets one at a time. Each test spawns an inline JSON template under the
// fixture's canvas, calls the component's setters or click handlers, and reads back sizes,
// positions, colours, texts and active flags. Make turns a template into the component under test,
// and Gauge builds on it for two of the bar tests. Setters that act at once are checked right
// after the call, while slides and moves need frames stepped through Advance before their end
// state can be read.
class BarsAndButtonsTest : public UITest {
 protected:
  // Looks for T on the template's root only, so the component under test must sit there and reach
  // its children through the "ref" paths. The result is null when the template did not spawn or
  // its root has no T.
  template <class T>
  T* Make(const std::string& json) {
    tb::SceneObject* o = Spawn(json, canvas);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Splices barType into the JSON as a bare number; 0 fills along the width and 1 along the
  // height. The ref paths start with the root's name, so renaming "Bar" means changing them all.
  // Exactly one record gauge (R0) and one indicator (M0) are wired, which the record-slot test
  // relies on.
  QZPfUIProgressBar* Gauge(int barType = 0) {
    return Make<QZPfUIProgressBar>(R"({"name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [300, 40]},
      {"type": "QZPfUIProgressBar", "_imgBackgroundOutline": {"ref": "Bar/Outline"},
       "_imgBackgroundInside": {"ref": "Bar/Inside"}, "_imgGuage": {"ref": "Bar/Gauge"},
       "_textCustom": {"ref": "Bar/Text"}, "_gradientMaker": {"ref": "Bar/Inside"}, "_barType": )" +
                                   std::to_string(barType) + R"(,
       "_imgRecordGuage": [{"ref": "Bar/R0"}], "_imgRecordIndicator": [{"ref": "Bar/M0"}]}],
      "children": [
        {"name": "Outline", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Inside", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}, {"type": "Image"},
                                           {"type": "QZTextureGradientMakerUIImage"}]},
        {"name": "Gauge", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "R0", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "M0", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "RichText"}]}]})");
  }
};

TEST_F(BarsAndButtonsTest, TheGaugeGrowsFromItsLeftOrBottomEdge) {
  const struct {
    int type;
    float value;
    tb::Vec2 size;
    tb::Vec3 position;
    float reads;
  } cases[] = {
      {0, 0.25f, {75, 40}, {-112.5f, 0, 0}, 0.25f},
      {0, 1.5f, {300, 40}, {0, 0, 0}, 1.0f},
      {0, -0.2f, {0, 40}, {-150, 0, 0}, 0.0f},
      {1, 0.5f, {300, 20}, {0, -10, 0}, 0.5f},
  };
  // Every case spawns its own bar, so no size or position carries over from the previous value.
  for (const auto& c : cases) {
    QZPfUIProgressBar* bar = Gauge(c.type);
    ASSERT_TRUE(bar->IsValidated());
    bar->set_Value(c.value);
    // The stored value itself is clamped to 0..1, not just the drawing: 1.5 reads back as 1 and
    // -0.2 as 0.
    EXPECT_EQ(bar->Value(), c.reads);
    EXPECT_EQ(bar->guage()->rectTransform()->sizeDelta(), c.size) << c.value;
    EXPECT_EQ(bar->guage()->transform()->localPosition(), c.position) << c.value;
  }
}

TEST_F(BarsAndButtonsTest, TheGaugesAlphaAndRecordsChangeOnlyWhenAsked) {
  QZPfUIProgressBar* bar = Gauge();
  bar->guage()->set_color({0.2f, 0.4f, 0.6f, 1.0f});
  // The gauge is already opaque, so this call must leave the alpha at 1; the next one shows that a
  // real change touches alpha alone and keeps red, green and blue.
  bar->SetAlphaValue(1.0f);
  EXPECT_EQ(bar->guage()->color().a, 1.0f);
  bar->SetAlphaValue(0.5f);
  EXPECT_EQ(bar->guage()->color(), tb::Color(0.2f, 0.4f, 0.6f, 0.5f));
  // Fetched once and kept, because the same indicator is checked before and after each slot count.
  tb::SceneObject* mark = bar->object()->transform()->Find("M0")->object();
  EXPECT_FALSE(mark->activeSelf());
  // The template wires one record slot. A count of 0 or 2 leaves the indicator hidden, and the
  // matching count of 1 shows it.
  bar->SetRecordSlotCount(0);
  bar->SetRecordSlotCount(2);
  EXPECT_FALSE(mark->activeSelf());
  bar->SetRecordSlotCount(1);
  EXPECT_TRUE(mark->activeSelf());
  // A record value maps linearly onto the bar's width, measured from the centre: 0.75 * 300 - 150
  // = 75. By the same rule, the value 0 lies on the left edge at -150.
  bar->SetRecordValue(0, 0.75f);
  EXPECT_FLOAT_EQ(mark->transform()->localPosition().x, 75.0f);
  EXPECT_EQ(bar->GetLocalPositionOfGuage(0.0f), tb::Vec3(-150, 0, 0));
}

// The three image refs are all filled, by one shared child, so the images are not what keeps the
// bar from validating; the template has no _gradientMaker entry.
TEST_F(BarsAndButtonsTest, ABarWithoutItsGradientMakerNeverValidates) {
  auto* bar = Make<QZPfUIProgressBar>(R"({"name": "Bar", "components": [{"type": "RectTransform"},
      {"type": "QZPfUIProgressBar", "_imgBackgroundOutline": {"ref": "Bar/Img"}, "_imgBackgroundInside": {"ref": "Bar/Img"},
       "_imgGuage": {"ref": "Bar/Img"}}],
      "children": [{"name": "Img", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
  EXPECT_FALSE(bar->IsValidated());
  // On a bar that is not validated these setters have to be harmless: SetPosition is ignored too,
  // so the transform stays at the origin.
  bar->set_Value(0.5f);
  bar->SetPosition({5, 5, 0});
  EXPECT_EQ(bar->transform()->localPosition(), tb::Vec3(0.0f));
}

TEST_F(BarsAndButtonsTest, ThePlainSliderShowsItsValueByWidthOrFill) {
  auto* slider = Make<PfUISlider>(R"({"name": "S", "components": [{"type": "RectTransform", "sizeDelta": [200, 30]},
      {"type": "PfUISlider", "_imgBackground": {"ref": "S/Back"}, "_imgForeground": {"ref": "S/Fore"}}],
      "children": [{"name": "Back", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                   {"name": "Fore", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
  engine->Step(kFrame64);
  // The width is the clamped value times the slider's 200: 0.5 gives 100, and 1.4 counts as 1 and
  // gives 200.
  const struct {
    float value;
    float width;
  } cases[] = {{0.5f, 100}, {0.0f, 0}, {1.4f, 200}};
  // One slider serves all cases in this order. Going from width 0 back to 200 shows that the width
  // comes from the full size each time and is not scaled from the current one.
  for (const auto& c : cases) {
    slider->set_value(c.value);
    EXPECT_FLOAT_EQ(slider->ForegroundImage()->rectTransform()->sizeDelta().x, c.width);
  }
}

TEST_F(BarsAndButtonsTest, TheProgressImageMovesAtItsSpeed) {
  auto* image = Make<QZUIProgressImage>(R"({"name": "P", "components": [{"type": "RectTransform"},
      {"type": "QZUIProgressImage", "_imageFill": {"ref": "P/Fill"}}],
      "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
  // With false as second argument the fill jumps at once, and 1.7 is clamped to 1. That also sets
  // the starting point of the timed move below.
  image->SetValue(1.7f, false);
  EXPECT_EQ(image->fill()->fillAmount(), 1.0f);
  image->SetValue(0.25f, true);
  // The move from 1 to 0.25 covers 0.75 and takes 0.75 s, so the speed is 1 per second. One frame
  // before the end it must still be moving; the last frame has to land exactly on the target, as
  // the comparison allows no tolerance.
  Advance(0.75 - kFrame64);
  EXPECT_TRUE(image->IsMoving());
  Advance(kFrame64);
  EXPECT_FALSE(image->IsMoving());
  EXPECT_EQ(image->fill()->fillAmount(), 0.25f);
}

TEST_F(BarsAndButtonsTest, TheLevelCirclesAreSpacedColouredAndCrowned) {
  std::string items;
  // Builds the children C0 to C2, each with a label T. The comma goes before every item but the
  // first, which keeps the JSON array valid.
  for (int i = 0; i < 3; ++i) {
    if (i) items += ",";
    items += R"({"name": "C)" + std::to_string(i) + R"(", "components": [{"type": "RectTransform"},
        {"type": "PfUILevelProgressItem", "_textLevel": {"ref": "Row/C)" +
             std::to_string(i) + R"(/T"},
         "_imgCircle": {"ref": "Row/C)" +
             std::to_string(i) + R"("}}, {"type": "Image"}],
        "children": [{"name": "T", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
  }
  // C0 and C1 are the regular circles; C2 is wired apart from them as the final one, which is why
  // it gets its own spacing below.
  auto* row = Make<PfUILevelProgress>(R"({"name": "Row", "components": [{"type": "RectTransform"},
      {"type": "PfUILevelProgress", "_items": [{"ref": "Row/C0"}, {"ref": "Row/C1"}], "_itemFinal": {"ref": "Row/C2"},
       "_imageCrown": {"ref": "Row/Crown"}, "_imageLineGreen": {"ref": "Row/Green"}, "_imageLineGray": {"ref": "Row/Gray"}}],
      "children": [)" + items + R"(,
        {"name": "Crown", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Green", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Gray", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
  auto circle = [&](int i) {
    return row->transform()->Find("C" + std::to_string(i))->object()->GetComponent<PfUILevelProgressItem>();
  };
  row->SetLevelList(3, -1, 0);  // a negative index is refused
  EXPECT_EQ(row->LevelCount(), 0);
  // Three levels, the current one at index 1, numbered after an offset of 10: circle i shows 10 +
  // i + 1, so 11, 12 and 13.
  row->SetLevelList(3, 1, 10);
  // The regular circles stand 200 apart, while the final one stands 240 after the last of them.
  const float xs[] = {-220, -20, 220};
  const char* numbers[] = {"11", "12", "13"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(circle(i)->transform()->localPosition().x, xs[i]);
    EXPECT_EQ(circle(i)->label()->text(), numbers[i]);
  }
  // Circles before the current index are green; the current one and those after it are gray.
  EXPECT_EQ(circle(0)->CircleColor(), PfUILevelProgress::COLOR_GREEN);
  EXPECT_EQ(circle(1)->CircleColor(), PfUILevelProgress::COLOR_GRAY);
  EXPECT_EQ(circle(2)->CircleColor(), PfUILevelProgress::COLOR_GRAY);
  // The crown takes the x of the current circle, C1.
  EXPECT_FLOAT_EQ(row->transform()->Find("Crown")->localPosition().x, -20.0f);
  auto* green = row->transform()->Find("Green")->object()->GetComponent<tb::RectTransform>();
  auto* gray = row->transform()->Find("Gray")->object()->GetComponent<tb::RectTransform>();
  // The green line starts at C0 and spans the 200 to C1, the part already done; the gray line
  // starts at C1 and has the same length.
  EXPECT_EQ(green->sizeDelta(), tb::Vec2(200, 12));
  EXPECT_FLOAT_EQ(green->localPosition().x, -220.0f);
  EXPECT_EQ(gray->sizeDelta(), tb::Vec2(200, 12));
  EXPECT_FLOAT_EQ(gray->localPosition().x, -20.0f);
}

TEST_F(BarsAndButtonsTest, AnImageButtonGreysAndStopsItsShineWhenDisabled) {
  auto* button = Make<QZPfUIImageButton>(R"({"name": "B", "components": [{"type": "RectTransform"}, {"type": "Image"},
      {"type": "Button"}, {"type": "QZPfUIImageButton", "_button": {"ref": "B"}, "_imgIcon": {"ref": "B/Icon"},
       "_imgInside": {"ref": "B/Inside"}, "_imgInsideShadow": {"ref": "B/Shadow"}, "_imgSelected": {"ref": "B/Sel"},
       "_imgChecked": {"ref": "B/Chk"}, "_textButtonText": {"ref": "B/Text"}, "_shiningEffect": {"ref": "B/Shine"}}],
      "children": [
        {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Inside", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Shadow", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Sel", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Chk", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "RichText", "text": "GO"}]},
        {"name": "Shine", "components": [{"type": "RectTransform"}, {"type": "QZPfUIButtonShiningEffect"}]}]})");
  engine->Step(kFrame64);
  EXPECT_EQ(button->ButtonText(), "GO");
  auto* shine = button->object()->GetComponentInChildren<QZPfUIButtonShiningEffect>();
  // Set while the button is enabled and never written again, so finding blue after the disable and
  // enable below proves that the colour was remembered.
  button->set_ButtonEnableShadowColor(tb::Color::blue);
  button->SetButtonEnabled(false);
  EXPECT_EQ(button->inside()->color(), tb::Color::gray);
  EXPECT_EQ(button->insideShadow()->color(), tb::Color::gray);
  EXPECT_FALSE(shine->IsStarted());
  button->set_ButtonEnableColor(tb::Color::red);  // written while disabled: still grey
  EXPECT_EQ(button->inside()->color(), tb::Color::gray);
  // Enabling brings back the stored colours, including the red written while the button was grey,
  // and starts the shine again.
  button->SetButtonEnabled(true);
  EXPECT_EQ(button->inside()->color(), tb::Color::red);
  EXPECT_EQ(button->insideShadow()->color(), tb::Color::blue);
  EXPECT_TRUE(shine->IsStarted());
  QZPfUIImageButton* clicked = nullptr;
  button->OnButtonClicked = tb::Callback<QZPfUIImageButton*>([&](QZPfUIImageButton* b) { clicked = b; });
  // Calls the click handler directly instead of tapping on screen; the action receives the button
  // itself, so one handler can serve several buttons.
  button->_OnButtonClicked();
  EXPECT_EQ(clicked, button);
}

TEST_F(BarsAndButtonsTest, TheAutoHideButtonSlidesAndAClickHidesItAtOnce) {
  auto* hide = Make<QZAutoHideButton>(R"({"name": "A", "components": [{"type": "RectTransform"},
      {"type": "QZPfUISimpleButton", "_pivot": {"ref": "A/Move"}, "_btnNormal": {"ref": "A/Move/N"}, "_btnDisabled": {"ref": "A/Move/D"}},
      {"type": "QZAutoHideButton", "_moveObject": {"ref": "A/Move"}, "_moveOffset": [400, 0, 0], "_progressFill": {"ref": "A/Move/Bar"}}],
      "children": [{"name": "Move", "components": [{"type": "RectTransform"}], "children": [
        {"name": "N", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "D", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})");
  tb::Transform* move = hide->moveObject();
  // Before any Show the moving part is inactive and already parked at _moveOffset, ready to slide
  // in from there.
  EXPECT_FALSE(move->object()->activeSelf());
  EXPECT_EQ(move->localPosition(), tb::Vec3(400, 0, 0));
  // The fill is elapsed / duration, so it grows with time: 7.5 / 15 = 0.5, and 20 / 15 is clamped
  // to 1. A duration of 0 gives an empty fill instead of a division by zero.
  const struct {
    float elapsed, duration, fill;
  } cases[] = {{7.5f, 15.0f, 0.5f}, {20.0f, 15.0f, 1.0f}, {3.0f, 0.0f, 0.0f}};
  for (const auto& c : cases) {
    hide->SetRemainedTime(c.elapsed, c.duration);
    EXPECT_EQ(hide->progressFill()->fillAmount(), c.fill);
  }
  hide->Show();
  // Half a second is still within the slide, yet IsShown is already true: it tells the wanted
  // state, not the end of the movement.
  Advance(0.5);
  EXPECT_TRUE(hide->IsShown());
  QZAutoHideButtonBase* clicked = nullptr;
  hide->OnButtonClicked = tb::Callback<QZAutoHideButtonBase*>([&](QZAutoHideButtonBase* b) { clicked = b; });
  // The click arrives through the simple button on the same object. No frame is stepped before the
  // checks, so the button must be hidden and back at its offset immediately, without sliding out.
  hide->GetComponent<QZPfUISimpleButton>()->_OnButtonNormal();
  EXPECT_EQ(clicked, hide);
  EXPECT_FALSE(hide->IsShown());
  EXPECT_FALSE(move->object()->activeSelf());
  EXPECT_EQ(move->localPosition(), tb::Vec3(400, 0, 0));
  hide->Show();
  // Long enough for the slide to finish, so the part rests exactly at its origin.
  Advance(1.1);
  EXPECT_EQ(move->localPosition(), tb::Vec3(0, 0, 0));
  // Unlike a click, Hide slides the part out, so the active flag is read only after the slide has
  // had its time.
  hide->Hide();
  Advance(1.1);
  EXPECT_FALSE(move->object()->activeSelf());
}

TEST_F(BarsAndButtonsTest, SmallButtonsAndTheMessageBox) {
  auto* colour = Make<UIButtonColor>(R"({"name": "C", "components": [{"type": "RectTransform"},
      {"type": "UIButtonColor", "_imgColor": {"ref": "C/Img"}, "_imgSelected": {"ref": "C/Sel"}}],
      "children": [{"name": "Img", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                   {"name": "Sel", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
  // The fill is clamped to 0..1 before it is stored, so 1.7 reads back as 1.
  colour->set_ColorFill(1.7f);
  EXPECT_EQ(colour->ColorFill(), 1.0f);
  colour->set_IsSelected(false);
  EXPECT_FALSE(colour->transform()->Find("Sel")->object()->activeSelf());
  // The box has no labels at all, so its texts must read as empty and its setters must cope with
  // the missing parts.
  auto* box =
      Make<UIMessageBox>(R"({"name": "M", "components": [{"type": "RectTransform"}, {"type": "UIMessageBox"}]})");
  EXPECT_EQ(box->title(), "");
  box->set_message("hello");  // no label: ignored
  EXPECT_EQ(box->message(), "");
  box->_OnButtonOK();  // no controller: nothing
  // The level-complete panel forgets its close action when it goes back to its pool.
  auto* panel = Make<QZPfUIMenuLevelComplete>(R"({"name": "P", "components": [{"type": "QZPfUIMenuLevelComplete"}]})");
  // The empty lambda makes the action non-empty; without it the check after ObjectReturned would
  // pass even if nothing were cleared.
  panel->OnButtonClose = tb::Callback<>([] {});
  panel->ObjectReturned();
  EXPECT_FALSE(panel->OnButtonClose);
}

}  // namespace
}  // namespace uitest
