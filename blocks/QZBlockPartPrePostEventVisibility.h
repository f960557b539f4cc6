// A post event that shows some objects of the figure and hides others when
// its build step is shown (an object in both lists ends hidden).
#pragma once

#include <vector>

#include "blocks/QZBlockPartPrePostEventBase.h"
#include "engine/core/Transform.h"

class QZBlockPartPrePostEventVisibility : public QZBlockPartPrePostEventBase {
 public:
  void ExecutePostEvent(QZPfBlockBuilderBase* /*blockBuilder*/, bool /*executeInstantly*/) override {
    _ExecuteEventVisibility();
  }

  static void Describe(tb::Fields<QZBlockPartPrePostEventVisibility>& f) {
    f.Inherit<QZBlockPartPrePostEventBase>()
        .Add("_visibleShow", &QZBlockPartPrePostEventVisibility::_visibleShow)
        .Add("_visibleHide", &QZBlockPartPrePostEventVisibility::_visibleHide);
  }

 private:
  void _ExecuteEventVisibility();

  std::vector<tb::Handle<tb::Transform>> _visibleShow;
  std::vector<tb::Handle<tb::Transform>> _visibleHide;
};
