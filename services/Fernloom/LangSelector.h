// One language button of the kit's settings window: shows the language's
// flag and, when tapped, switches the kit to that language.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class I18nManager;

class LangSelector : public tb::Component {
 public:
  tb::Handle<tb::Button> bLang;
  tb::Handle<tb::Image> icon;

  // Prepares the button for `lang`; a tap sets it on `manager`, then calls onChoose.
  void Init(const std::string& lang, I18nManager* manager, tb::Callback<> onChoose);
  const std::string& lang() const { return _lang; }

  static void Describe(tb::Fields<LangSelector>& f) {
    f.Add("bLang", &LangSelector::bLang).Add("icon", &LangSelector::icon);
  }

 private:
  std::string _lang;
};
