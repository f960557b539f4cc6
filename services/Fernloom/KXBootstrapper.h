// Starts the kit before the first scene: makes the root from the resource
// template "KXManager" unless a root already lives, and keeps it across scenes.
#pragma once

class KXBootstrapper {
 public:
  static constexpr const char* kRootTemplate = "Fernloom/KXManager";
  static void ExecuteKXManager();
};
