// Shows one pooled runner body at a pivot; the owner picks the body's kind.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "level/QZPfAvataBase.h"

class QZLevelMapBase;

class QZPfCharacter : public tb::Component {
 public:
  QZPfAvataBase* CharacterAvata() const { return _avata.Get(); }
  void SetInitialPraram(QZLevelMapBase* level);
  // Returns the body held, then shows a new one of the kind at the pivot; a
  // kind without a pool, or a failed pop, leaves the character without one.
  void SetAvataType(DescriptorElement::QZAvataType avataType);
  void DestroyCharacter() { _CleanupAvata(); }

  tb::Callback<> OnChracterClicked;  // nothing raises it

  static void Describe(tb::Fields<QZPfCharacter>& f) { f.Add("_pivot", &QZPfCharacter::_pivot); }

 private:
  void _CleanupAvata();

  tb::Handle<tb::Transform> _pivot;
  tb::Handle<QZPfAvataBase> _avata;
  tb::Handle<QZLevelMapBase> _level;
};
