/*
 * Edits one line of text and tracks its focus. Typing, deleting and setting text all end in
 * Change, which stores the text, refreshes the label and placeholder through Show, and only then
 * notifies. Focus starts in Activate and ends in Deactivate, and Update compares the event
 * system's selected object with this one to notice a press elsewhere.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace tb {

REGISTER_COMPONENT(InputField);

void InputField::Describe(Fields<InputField>& f) {
  f.Inherit<Selectable>()
      .Add("text", &InputField::text_)
      .Add("textComponent", &InputField::textComponent)
      .Add("placeholder", &InputField::placeholder)
      .Add("characterLimit", &InputField::characterLimit)
      .Add("contentType", &InputField::contentType)
      .Add("readOnly", &InputField::readOnly)
      .Add("onValueChanged", &InputField::onValueChanged)
      .Add("onEndEdit", &InputField::onEndEdit);
}

std::string InputField::Validated(std::string_view base, std::string_view add) const {
  std::string out(base);
  // Refused characters are skipped and the rest kept: for DecimalNumber, "-1.2.3" becomes "-1.23".
  // `base` is taken as it is and only counts towards the limit, the leading minus and the single
  // point.
  for (const char ch : add) {
    if (characterLimit > 0 && static_cast<int>(out.size()) >= characterLimit) break;
    const auto c = static_cast<unsigned char>(ch);
    bool ok = c >= 0x20 && c != 0x7F;  // no control characters
    switch (contentType) {
      case ContentType::Standard:
        break;
      case ContentType::IntegerNumber:
        ok = std::isdigit(c) || (c == '-' && out.empty());
        break;
      case ContentType::DecimalNumber:
        ok = std::isdigit(c) || (c == '-' && out.empty()) || (c == '.' && out.find('.') == std::string::npos);
        break;
      case ContentType::Alphanumeric:
        ok = std::isalnum(c);
        break;
    }
    if (ok) out += ch;
  }
  return out;
}

void InputField::Change(std::string t, bool notify) {
  // Equal text stops here, so setting the same value again fires no event.
  if (t == text_) return;
  text_ = std::move(t);
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (Text* label = textComponent.Get()) label->set_text(text_);
  if (Graphic* p = placeholder.Get()) p->set_enabled(text_.empty());
}

void InputField::set_text(std::string_view t) { Change(Validated({}, t), true); }
void InputField::SetTextWithoutNotify(std::string_view t) { Change(Validated({}, t), false); }

void InputField::Activate() {
  if (!IsInteractable()) return;
  focused_ = true;
  // Selects this object even when activated from code; otherwise the next press would find another
  // selection.
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(object());
}

void InputField::Deactivate() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates or disables the field cannot cause a
  // second onEndEdit.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Type(std::string_view chars) {
  if (focused_ && !readOnly) Change(Validated(text_, chars), true);
}

void InputField::Backspace() {
  if (!focused_ || readOnly || text_.empty()) return;
  // Drops a whole UTF-8 sequence: its continuation bytes, then its lead.
  std::size_t n = text_.size();
  // For "aé", bytes 61 C3 A9, n goes from 3 to 2 (continuation) to 1 (lead), which leaves "a".
  do --n;
  while (n > 0 && (static_cast<unsigned char>(text_[n]) & 0xC0) == 0x80);
  Change(text_.substr(0, n), true);
}

void InputField::OnPointerClick(PointerEventData& data) {
  if (data.button == 0) Activate();
}

void InputField::Update() {
  // A press that went to something else takes the focus away.
  if (!focused_ || !Input::GetMouseButtonDown(0)) return;
  EventSystem* es = EventSystem::current();
  // Relies on the event system having updated earlier in the frame, as its execution order of
  // -1000 arranges, so the selection already reflects this press.
  if (!es || es->currentSelectedGameObject() != object()) Deactivate();
}

}  // namespace tb
