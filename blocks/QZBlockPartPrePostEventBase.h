// Base of the things a build step sets going once its parts are in place
// (camera moves, printers, path movers, guns, part moves, visibility). Each
// sits on a figure template and is listed in a step's PostEvent; the figure
// builder is its only driver and may execute it more than once.
#pragma once

#include "engine/core/Component.h"

class QZPfBlockBuilderBase;

class QZBlockPartPrePostEventBase : public tb::Component {
 public:
  bool ApplyInShilouetteMode = false;  // may run while the figure shows its silhouette
  bool ApplyInShowroom = true;         // may run when the figure stands in the showroom

  void Awake() override { _MyAwake(); }
  void Start() override { _MyStart(); }
  void OnDestroy() override { _MyOnDestroy(); }

  virtual void _MyAwake() {}
  virtual void _MyStart() {}
  virtual void _MyOnDestroy() {}
  // The figure is cleaned up.
  virtual void Cleaup() {}
  // The step is shown: by reveal (executeInstantly false) or by restore (true).
  virtual void ExecutePostEvent(QZPfBlockBuilderBase* /*blockBuilder*/, bool /*executeInstantly*/) {}
  // The figure's animation speed, without the builder's multiplier.
  virtual void SetAnimationSpeed(float /*speed*/) {}
  virtual void NotifyBlockPartShowingSilhouette(bool /*isSilhouette*/) {}

  // False in the showroom unless ApplyInShowroom, and in silhouette unless ApplyInShilouetteMode.
  bool CanExecuteEvent(bool inShowRoom, bool isSilhouette) const {
    return !(inShowRoom && !ApplyInShowroom) && !(isSilhouette && !ApplyInShilouetteMode);
  }

  static void Describe(tb::Fields<QZBlockPartPrePostEventBase>& f) {
    f.Add("ApplyInShilouetteMode", &QZBlockPartPrePostEventBase::ApplyInShilouetteMode)
        .Add("ApplyInShowroom", &QZBlockPartPrePostEventBase::ApplyInShowroom);
  }
};
