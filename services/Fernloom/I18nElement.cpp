/*
 * Awake takes the label's text as the key, shows its translation and joins the language manager's
 * list, through which SetLanguage calls UpdateText again; destruction leaves the list.
 */
#include "services/Fernloom/I18nElement.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichText.h"
#include "services/Fernloom/I18nManager.h"
#include "services/Fernloom/KXManager.h"

REGISTER_COMPONENT(I18nElement);

I18nManager* I18nElement::Manager() {
  KXManager* root = kxManager();
  // Null without a root, or when the root's manager is not an I18nManager.
  return root ? dynamic_cast<I18nManager*>(root->i18nManager()) : nullptr;
}

void I18nElement::Awake() {
  tb::Text* label = object()->GetComponent<tb::Text>();
  if (!label) {
    tb::LogError("Text component not found for translation (" + DebugName() + ")");
    return;
  }
  _text = tb::Handle<tb::Text>(label);
  // Must come before UpdateText, which overwrites the label's text with the translation.
  _key = label->text();
  usingRichText = dynamic_cast<tb::RichText*>(label) != nullptr;
  UpdateText();
  if (I18nManager* manager = Manager()) manager->AddElement(this);
}

void I18nElement::OnDestroyNotQuitting() {
  if (I18nManager* manager = Manager()) manager->DelElement(this);
}

void I18nElement::UpdateText() {
  tb::Text* label = _text.Get();
  if (!label) return;
  const I18nManager* manager = Manager();
  label->set_text(manager ? manager->GetString(_key, this) : _key);
}
