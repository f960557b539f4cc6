// The scene switcher: the names of the three scenes, each loaded in place of
// every loaded scene (at the next frame boundary). The splash controller and
// the showroom go to play, the build task's inventory button to the showroom.
#pragma once

#include <string_view>

class QZSceneManager {
 public:
  static constexpr std::string_view _scene_splash = "scene_splash";
  static constexpr std::string_view _scene_play = "scene_play";
  static constexpr std::string_view _scene_showroom = "scene_showroom";

  static void LoadSplash() { _Load(_scene_splash); }
  static void LoadPlay() { _Load(_scene_play); }
  static void LoadShowRoom() { _Load(_scene_showroom); }

 private:
  static void _Load(std::string_view name);
};
