// A title and a message with an OK button that closes the top UI mode of
// the play scene's menu switcher.
#pragma once

#include <string>

#include "engine/ui/Text.h"

class ControllerGame;

class UIMessageBox : public tb::Component {
 public:
  void SetController(ControllerGame* ctrl);
  std::string title() const { return _txtTitle ? _txtTitle->text() : std::string(); }
  void set_title(const std::string& t);
  std::string message() const { return _txtMessage ? _txtMessage->text() : std::string(); }
  void set_message(const std::string& m);
  void _OnButtonOK();

  static void Describe(tb::Fields<UIMessageBox>& f);

 private:
  tb::Handle<tb::Text> _txtTitle;
  tb::Handle<tb::Text> _txtMessage;
  tb::Handle<ControllerGame> _controller;
};
