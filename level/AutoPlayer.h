// The automatic player: plays the game as a person would, through the
// platform's pointer only (taps on the figure, drags of board pieces and of
// part copies between the screen points the camera projects), plus the HUD
// buttons it presses (buy a piece, upgrade income when that is the better
// buy, continue after a cleared level), all pressed in Press, and answers
// tutorial masks, bonus and claim windows; when a mask leads it to the
// showroom it looks for a moment and goes back. The frame loop
// calls Frame once before every engine step; it reads what a screen shows
// and queues at most one action. It keeps one result per cleared level and
// stops when the levels asked for are cleared or a level has made no
// progress for a while (then it says what it was waiting for).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/math/Euler.h"
#include "level/BoardPlan.h"

class ControllerShowRoom;
class QZLevelMapBase;
class QZPfEnvironmentBase;
class QZInstallByDragAndDrop;
namespace tb {
class Button;
}

class AutoPlayer {
 public:
  struct Options {
    int levels = 12;
    double stuckSeconds = 600;  // without progress, in seconds of the frame loop
    double tapInterval = 0.25;  // between taps on the figure
    double actionPause = 0.1;   // after a drag or a button, before the next look
    double copySettle = 0.8;    // new copies fall onto the ground first
    double dragSeconds = 0.3;
    double releaseHold = 0.1;   // over the target before letting go
    double buttonSettle = 0.4;  // a HUD button's tap and click effect, before its action
    double showroomLook = 2.0;  // in the showroom before going back
  };
  struct LevelResult {
    int level = 0;  // 1 for the first level of the sequence
    std::string figure;
    double seconds = 0;  // game time from its start to its clearing
    std::uint64_t frames = 0;
    int taps = 0, pieces = 0, merges = 0, parts = 0;
    int interstitials = 0, videos = 0;  // ads shown during the level
    float money = 0;                    // at the end
  };
  // The buttons it presses: the HUD's and the success screen's continue.
  enum class HudAction { AddBlockByMoney, IncomeByMoney, IncomeByAD, NextLevel };

  AutoPlayer();
  explicit AutoPlayer(Options options);

  void Frame(tb::Engine& engine);
  bool done() const { return stuck() || static_cast<int>(_results.size()) >= _options.levels; }
  bool stuck() const { return !_stuckReason.empty(); }
  // What it was waiting for when it gave up, with the level, step, goal and board.
  const std::string& stuckReason() const { return _stuckReason; }
  const std::vector<LevelResult>& results() const { return _results; }
  // level=1 figure="Bear" seconds=... frames=... taps=... pieces=... merges=... parts=... money=...
  // interstitials=... videos=...
  static std::string Line(const LevelResult& r);
  // Taps the button's face through the pointer at its screen position; false
  // when nothing is wired to it or the face is not shown or not taking clicks.
  static bool Press(tb::Engine& engine, HudAction action);
  // The button shown and taking clicks under `root` whose click calls
  // `method` on the object named `owner`: the face a player would tap.
  static tb::Button* ShownButton(const tb::SceneObject& root, std::string_view owner, std::string_view method);

 private:
  void _BeginLevel(tb::Engine& engine, QZLevelMapBase* level);
  void _EndLevel(tb::Engine& engine);
  void _CountProgress(tb::Engine& engine, double now);
  void _VisitShowroom(tb::Engine& engine, const ControllerShowRoom& showroom, double now);
  void _Think(tb::Engine& engine, QZLevelMapBase& level, double now);
  // Copies waiting: drags the first one home.
  void _InstallCopy(tb::Engine& engine, QZInstallByDragAndDrop& installer, double now);
  void _PlayBoard(tb::Engine& engine, QZPfEnvironmentBase& field, double now);
  // Whether an income level pays back sooner than the pieces still to buy.
  bool _IncomeIsBetterBuy(QZPfEnvironmentBase& field, const BoardPlan::Goal& goal,
                          const std::vector<BoardPlan::Piece>& board, int purchaseLevel) const;
  void _TapFigure(tb::Engine& engine, QZPfEnvironmentBase& field, double now);
  void _Drag(tb::Engine& engine, const tb::Vec3& fromWorld, const tb::Vec3& toWorld, double now);
  void _DragScreen(tb::Engine& engine, const tb::Vec3& from, const tb::Vec3& to, double now);
  void _FinishDrag(tb::Engine& engine);
  void _Wait(std::string what) { _waiting = std::move(what); }
  // The level, step, goal, board and money the player sees, for the stuck
  // report; without a play field the scene and screen in place of step, goal and board.
  std::string _Context(const tb::Engine& engine) const;

  Options _options;
  std::pair<int, int> _adsAtStart{0, 0};  // ads shown before the level
  std::vector<LevelResult> _results;
  LevelResult _current;
  tb::Handle<QZLevelMapBase> _level;
  tb::Handle<QZPfEnvironmentBase> _field;
  bool _reported = false;
  double _showroomSince = -1;     // the showroom's first frame; -1 outside it
  bool _visitedShowroom = false;  // the level goes on when the play scene loads it again
  double _startTime = 0;
  std::uint64_t _startFrame = 0;
  double _lastProgress = 0;
  double _nextAction = 0;
  double _nextTap = 0;
  double _copiesSeen = -1;
  int _lastCreated = 0, _lastOpened = 0, _lastCopies = 0;
  int _pendingMergeSpot = -1, _pendingMergeLevel = 0;
  bool _dragging = false;  // pressed; the moves and the release are still to queue
  tb::Vec2 _dragFrom{0.0f}, _dragTo{0.0f};
  std::string _waiting = "the game to start";
  std::string _stuckReason;
};
