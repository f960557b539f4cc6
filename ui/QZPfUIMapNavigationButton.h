// A button for moving between maps with three faces: owned, buyable at a
// price in money, and disabled. Status None keeps the faces shown last.
#pragma once

#include <string>
#include <vector>

#include "effects/QZFXBase.h"
#include "engine/core/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/GameComponentBase.h"

// Shows one of three button faces under a common pivot. The status setters all end in _SetStatus,
// which stores the status and switches the faces, while price and title are independent of it: the
// price labels are written whatever face is showing. Visibility is separate again, read from the
// pivot and not from the faces.
class QZPfUIMapNavigationButton : public GameComponentBase {
 public:
  // The faces are numbered from 0, and None sits outside them at -1.
  enum class QZMapNavigationButtonStatus : int { None = -1, Purchased = 0, NotPurchased = 1, Disable = 2 };

  tb::Callback<> OnButtonClicked;

  void Awake() override;
  void Start() override;

  float Price() const { return _price; }
  void set_Price(float price);
  const std::string& MainTitle() const { return _mainTitle; }
  void set_MainTitle(const std::string& title);
  void SetButtonStatusPurchased() { _SetStatus(QZMapNavigationButtonStatus::Purchased); }
  void SetButtonStatusNotPurchased() { _SetStatus(QZMapNavigationButtonStatus::NotPurchased); }
  void SetButtonStatusDisable() { _SetStatus(QZMapNavigationButtonStatus::Disable); }
  // Status None: an unknown face leaves the shown ones as they are.
  void SetButtonStatus(QZMapNavigationButtonStatus status) { _SetStatus(status); }
  // After SetButtonStatus with None this returns None, although a face may still be showing.
  QZMapNavigationButtonStatus ButtonStatus() const { return _buttonStatus; }

  using GameComponentBase::ShowObject;
  void ShowObject(bool bShow, bool withEffect) override;
  bool IsVisible() const override;
  void _OnButtonClicked();

  tb::Button* purchasedFace() const { return _btnPurchased.Get(); }
  tb::Button* notPurchasedFace() const { return _btnNotPurchased.Get(); }
  tb::Button* disabledFace() const { return _btnDisabled.Get(); }

  static void Describe(tb::Fields<QZPfUIMapNavigationButton>& f);

 private:
  void _SetStatus(QZMapNavigationButtonStatus status);
  void _UpdateUIButtonStatus();
  void _UpdateUIPrice();
  void _StartFxes();

  tb::Handle<tb::Transform> _pivot;
  tb::Handle<tb::Button> _btnPurchased;
  tb::Handle<tb::Button> _btnNotPurchased;
  tb::Handle<tb::Button> _btnDisabled;
  tb::Handle<tb::Text> _textMainTitle;
  std::vector<tb::Handle<tb::Text>> _textPrices;
  float _price = 0.0f;
  std::string _mainTitle;
  // Gathered in Awake from this object; an effect added later is not in the list.
  std::vector<tb::Handle<QZFXBase>> _fxes;
  // Start draws this, so a button whose status was never set comes up with the disabled face.
  QZMapNavigationButtonStatus _buttonStatus = QZMapNavigationButtonStatus::Disable;
};
