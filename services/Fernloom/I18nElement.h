// Sits on a text label and translates it: the label's own text, as first
// loaded, is the key; the label shows the key's text in the language in use
// and follows every language change while it lives.
#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "services/Fernloom/BaseManager.h"

class I18nManager;

class I18nElement : public BaseManager {
 public:
  void Awake() override;
  void OnDestroyNotQuitting() override;

  void UpdateText();
  const std::string& key() const { return _key; }

  bool usingRichText = false;

 private:
  static I18nManager* Manager();

  std::string _key;
  tb::Handle<tb::Text> _text;
};
