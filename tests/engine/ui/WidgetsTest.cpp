/*
 * Operates each widget as a user would, mostly by taps and drags in canvas units, and checks its
 * value, its visuals and the events it sends. Events are collected in local variables, so both
 * missing and surplus notifications show up. Towards the end, templates bind buttons to actions by
 * name, and a listener that throws is shown not to stop the others.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UITestSupport.h"

namespace tb::testing {
namespace {

using WidgetsTest = UITest;

// Each change is logged as the toggle's number with + or -, so one string shows the order of
// events across both toggles. The first two taps run without a group, where a toggle can be
// switched off again.
TEST_F(WidgetsTest, ToggleFlipsAndGroupsKeepOneOn) {
  SceneObject* group_object = SceneObject::Create("Group");
  auto* group = group_object->AddComponent<ToggleGroup>();
  std::vector<Toggle*> t;
  std::string changes;
  for (int i = 0; i < 2; ++i) {
    Image* img = MakeImage("T" + std::to_string(i), canvas, {i * 300.0f, 0}, {100, 100});
    Toggle* toggle = img->object()->AddComponent<Toggle>();
    toggle->graphic = MakeImage("Check", img, {0, 0}, {50, 50});
    toggle->onValueChanged.AddListener([&changes, i](bool on) { changes += std::to_string(i) + (on ? "+" : "-"); });
    t.push_back(toggle);
  }
  Tap(Screen({0, 0}));
  EXPECT_TRUE(t[0]->isOn());
  EXPECT_TRUE(t[0]->graphic->enabled());
  Tap(Screen({0, 0}));  // no group yet: off again
  EXPECT_EQ(changes, "0+0-");
  for (Toggle* x : t) x->group = group;
  // Turns the first toggle on silently, which is why no second 0+ appears in the log.
  t[0]->SetIsOnWithoutNotify(true);
  Tap(Screen({300, 0}));
  // Switching on the second toggle makes the group switch off the first, whose event comes before
  // that of the new one.
  EXPECT_EQ(changes, "0+0-0-1+");
  Tap(Screen({300, 0}));  // the one on stays on
  EXPECT_TRUE(t[1]->isOn());
  EXPECT_FALSE(t[0]->isOn());
  EXPECT_FALSE(t[0]->graphic->enabled());
}

TEST_F(WidgetsTest, SliderClampsAndFollowsThePointer) {
  RectTransform* area = MakeRect("Slider", canvas, {0, 0}, {400, 40});
  auto* slider = area->object()->AddComponent<Slider>();
  // The slider's own object has no graphic to be hit, so the background takes the press and the
  // slider, its parent, handles it.
  MakeImage("Background", area, {0, 0}, {400, 40});
  RectTransform* fill = MakeRect("Fill", area, {0, 0}, {0, 0});
  slider->fillRect = fill;
  slider->minValue = 0;
  slider->maxValue = 10;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
  slider->set_value(12);
  EXPECT_EQ(slider->value(), 10);
  slider->set_value(10);  // no change, no event
  slider->SetValueWithoutNotify(2.5f);
  // The fill shows the value through its right anchor: 2.5 out of a range of 0 to 10 is 0.25. The
  // silent write updates it too.
  EXPECT_EQ(fill->anchorMax().x, 0.25f);
  // The slider spans x from -200 to 200, so 100 is 300 / 400 of the way, a value of 7.5.
  input().Press(Screen({100, 0}));  // 3/4 along
  engine.Step(kDt);
  EXPECT_NEAR(slider->value(), 7.5f, 1e-4);
  // This point is beyond the left end. The slider keeps following a pointer that has left it and
  // clamps to the minimum.
  input().Move(Screen({-300, 0}));
  engine.Step(kDt);
  input().Release();
  engine.Step(kDt);
  EXPECT_EQ(slider->value(), 0);
  // The events are 10, 7.5 and 0. The repeated 10, the silent write and the release add none.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], 10);
  slider->wholeNumbers = true;
  slider->set_value(3.6f);
  EXPECT_EQ(slider->value(), 4);
}

TEST_F(WidgetsTest, DropdownOpensChoosesAndCloses) {
  Image* box = MakeImage("Dropdown", canvas, {0, 0}, {300, 60});
  auto* dd = box->object()->AddComponent<Dropdown>();
  dd->options = {"Low", "Mid", "High"};
  dd->captionText = MakeRect("Caption", box, {0, 0}, {300, 60})->object()->AddComponent<Text>();
  Image* item = MakeImage("Item", box, {0, -60}, {300, 60});
  // The text lets the pointer through, so a tap on an item reaches the image.
  item->object()->AddComponent<Text>()->raycastTarget = false;
  // The item is a pattern to copy from. It stays inactive so that it is not shown or hit itself.
  item->object()->SetActive(false);
  dd->itemTemplate = item->object();
  dd->RefreshShownValue();
  EXPECT_EQ(dd->captionText->text(), "Low");
  // Starts at -1, which is no valid index, so a missing event cannot pass for a choice.
  int changed = -1;
  dd->onValueChanged.AddListener([&changed](int v) { changed = v; });
  Tap(Screen({0, 0}));
  ASSERT_TRUE(dd->isExpanded());
  ASSERT_EQ(dd->shownItems().size(), 3u);
  EXPECT_EQ(dd->shownItems()[2]->GetComponent<Text>()->text(), "High");
  // Copies start at the template's place and go down by its height: y = -60, -120 and -180.
  Tap(Screen({0, -180}));  // the third copy
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(dd->captionText->text(), "High");
  EXPECT_FALSE(dd->isExpanded());
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextWhileFocused) {
  Image* box = MakeImage("Field", canvas, {0, 0}, {300, 60});
  auto* field = box->object()->AddComponent<InputField>();
  field->textComponent = MakeRect("Text", box, {0, 0}, {300, 60})->object()->AddComponent<Text>();
  field->textComponent->raycastTarget = false;
  field->contentType = InputField::ContentType::IntegerNumber;
  field->characterLimit = 4;
  std::string ended;
  field->onEndEdit.AddListener([&ended](std::string s) { ended = s; });
  // Typing before the field has focus must be ignored, so this text may not turn up in the later
  // results.
  field->Type("12");
  EXPECT_EQ(field->text(), "");  // not focused
  Tap(Screen({0, 0}));
  ASSERT_TRUE(field->isFocused());
  field->Type("-1a2345");
  // The letter is dropped because the field takes integers. The minus sign counts towards the
  // limit of 4, so "-123" is full and the 4 and 5 are lost.
  EXPECT_EQ(field->text(), "-123");
  field->Backspace();
  EXPECT_EQ(field->textComponent->text(), "-12");
  Tap(Screen({0, 500}));  // a press elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  // The handler gets the text as it stands after the backspace.
  EXPECT_EQ(ended, "-12");
}

TEST_F(WidgetsTest, ScrollViewNormalisedPosition) {
  RectTransform* view = MakeRect("View", canvas, {0, 0}, {300, 400});
  auto* sv = view->object()->AddComponent<ScrollView>();
  RectTransform* content = MakeRect("Content", view, {0, 0}, {300, 1200});
  content->set_anchorMin({0, 1});
  content->set_anchorMax({1, 1});
  content->set_pivot({0.5f, 1});
  // The anchors now stretch across the view, so the width delta must be 0; the 300 given at
  // creation would make the content 600 wide.
  content->set_sizeDelta({0, 1200});
  sv->content = content;
  EXPECT_NEAR(sv->verticalNormalizedPosition(), 1, 1e-5);  // top
  sv->set_verticalNormalizedPosition(0);
  // The content is 800 taller than the view. Position 1 is the top and 0 the bottom, so the offset
  // is (1 - n) * 800: 800 for 0 and 600 for 0.25.
  EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3);
  sv->set_verticalNormalizedPosition(0.25f);
  EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3);
  EXPECT_NEAR(sv->verticalNormalizedPosition(), 0.25f, 1e-5);
  sv->set_verticalNormalizedPosition(7);  // clamped
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
  // A value outside the range of 0 to 1, so it is plain if the listener was not called.
  Vec2 reported(-1);
  sv->onValueChanged.AddListener([&reported](Vec2 v) { reported = v; });
  engine.Step(kDt);
  sv->set_verticalNormalizedPosition(0.5f);
  engine.Step(kDt);
  EXPECT_NEAR(reported.y, 0.5f, 1e-5);
}

TEST_F(WidgetsTest, RichTextHidesMarkup) {
  auto* t = MakeRect("L", canvas, {0, 0}, {10, 10})->object()->AddComponent<RichText>();
  t->set_text("<color=#FF0000>X</color> 2 <b>a < b</b>");
  // The lone "<" does not open a tag and stays visible, while the tags around it are removed.
  EXPECT_EQ(t->visibleText(), "X 2 a < b");
  t->richText = false;
  EXPECT_EQ(t->visibleText(), t->text());
  t->set_alpha(0.25f);
  EXPECT_EQ(t->color().a, 0.25f);
}

// Template bindings call named actions.
class Counter : public Component {
 public:
  int hits = 0;
  // Registers the private method under the name that templates use. The registration sits inside
  // the class, where Hit can be reached, and the string has to match the template's "method"
  // exactly.
  static void Describe(Fields<Counter>&) { UIActions::Register<Counter>("_OnButtonHit", &Counter::Hit); }

 private:
  void Hit() { ++hits; }
};
// Lets a template name this class as a component type, as the Menu template below does.
REGISTER_COMPONENT(Counter);

TEST_F(WidgetsTest, TemplateBindsClicksToNamedActions) {
  std::string error;
  auto proto =
      engine.resources().Parse(R"({"name": "Menu", "components": [{"type": "RectTransform"}, {"type": "Counter"}],
      "children": [{"name": "Retry", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
        {"type": "Image"}, {"type": "Button", "onClick": [{"target": {"ref": "Menu"}, "method": "_OnButtonHit"}]}]}]})",
                               "Menu.json", error);
  ASSERT_TRUE(proto) << error;
  // The button is 200 x 100 at the centre of the canvas, so the tap at (0, 0) lands on it.
  SceneObject* menu = engine.Instantiate(*proto, canvas->object());
  Tap(Screen({0, 0}));
  EXPECT_EQ(menu->GetComponent<Counter>()->hits, 1);
  // The clone's binding points at the clone.
  EXPECT_EQ(proto->GetComponent<Counter>()->hits, 0);

  // An unknown action is refused when the template is parsed, not when the button is clicked. The
  // message must give the file, the path to the faulty value and the name.
  auto bad = engine.resources().Parse(R"({"name": "M", "components": [{"type": "Button",
      "onClick": [{"target": {"ref": "M"}, "method": "_Nope"}]}]})",
                                      "Bad.json", error);
  EXPECT_FALSE(bad);
  EXPECT_NE(error.find("Bad.json:/components/0/onClick/0/method: unknown UI action \"_Nope\""), std::string::npos)
      << error;
}

}  // namespace
}  // namespace tb::testing

namespace tb::testing {
namespace {

TEST_F(WidgetsTest, AThrowingListenerIsLoggedUnderItsOwner) {
  auto* button = MakeImage("Ok", canvas, {0, 0}, {200, 100})->object()->AddComponent<Button>();
  int later = 0;
  // Naming the button as owner is what lets the log say "Ok/Button", the object and the component.
  button->onClick.AddListener(Callback<>(button, [] { throw std::runtime_error("click failed"); }));
  button->onClick.AddListener([&later] { ++later; });
  // The capture has to exist before the tap to see the error logged by the click.
  LogCapture log;
  Tap(Screen({0, 0}));
  EXPECT_TRUE(log.Has(LogLevel::Error, "exception in Ok/Button: click failed"));
  EXPECT_EQ(later, 1) << "the other listeners still run";
}

}  // namespace
}  // namespace tb::testing
