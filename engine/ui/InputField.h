// An editable text line. A click focuses it; while focused, typed text
// (Type, Backspace: there is no keyboard, so tests and players type) is
// checked against contentType and characterLimit, shown in textComponent and
// reported by onValueChanged. It loses focus when a press lands elsewhere or
// by Deactivate, and then reports onEndEdit. The placeholder shows while
// the text is empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace tb {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3 };

  Handle<Text> textComponent;
  Handle<Graphic> placeholder;
  int characterLimit = 0;  // 0: no limit
  ContentType contentType = ContentType::Standard;
  bool readOnly = false;
  UIEvent<std::string> onValueChanged;
  UIEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Checked and cut like typed text; notifies on a change.
  void set_text(std::string_view t);
  void SetTextWithoutNotify(std::string_view t);

  bool isFocused() const { return focused_; }
  void Activate();
  void Deactivate();
  // Appends what is valid of `chars` (focused and not read-only only).
  void Type(std::string_view chars);
  void Backspace();

  void OnPointerClick(PointerEventData& data) override;
  void Awake() override { Show(); }
  void Update() override;
  void OnDisable() override { Deactivate(); }

  static void Describe(Fields<InputField>& f);

 private:
  std::string Validated(std::string_view base, std::string_view add) const;
  void Change(std::string t, bool notify);
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace tb
