// Base of every kit manager: reaches the kit's root (and through it the
// sibling managers), and tells a destruction at quit from any other one.
#pragma once

#include "engine/core/Component.h"

class KXManager;

class BaseManager : public tb::Component {
 public:
  // The registered root; null before the first root is created.
  static KXManager* kxManager();

  bool isQuitting = false;

  void OnApplicationQuit() override { isQuitting = true; }
  void OnDestroy() override {
    if (!isQuitting) OnDestroyNotQuitting();
  }
  virtual void OnDestroyNotQuitting() {}
};
