// The display as data: what a screen would show of the running game, as one
// JSON document (the loaded scene, every object with its world position and
// whether it is shown, the texts of the shown labels, the play scene's menu
// mode, the run state, the build task's phase and the saved values). Black-box checks read it in
// place of a screen; `toyblocks --dump FILE` writes it at exit.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/Json.h"

class ScreenDump {
 public:
  // The document for the engine's current frame; archives are left out
  // (null) while the hub has no archive manager.
  static tb::Json Capture(tb::Engine& engine);
  // Capture, written atomically to `path`; false (the error logged) when the
  // file cannot be written.
  static bool Write(tb::Engine& engine, const std::string& path);
};
