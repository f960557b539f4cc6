/*
 * Turns the state of the running game into pointer input, one decision per frame, and tallies what
 * each level took. Frame first notices a new or cleared level, then counts progress, then checks
 * whether the player is stuck, and only then looks for something to do, so the order of its early
 * returns is its list of priorities. On the board, BoardPlan picks the move and the code here
 * turns it into a tap or a drag. A drag spans two frames or more: _DragScreen queues the press and
 * _FinishDrag the rest. Each _Wait text records the present obstacle, which becomes the stuck
 * report if nothing moves on.
 */
#include "level/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "blocks/QZBlockPartBase.h"
#include "blocks/QZPfBlockBuilderBase.h"
#include "blocks/QZPfBlockPiece.h"
#include "blocks/QZPfMergeBoard.h"
#include "engine/core/InstanceList.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "foundation/Define.h"
#include "foundation/GameState.h"
#include "foundation/TagName.h"
#include "foundation/UmbGlobal.h"
#include "foundation/UmbNumberBalancing.h"
#include "foundation/UtilCollisionDelegator.h"
#include "level/ControllerGame.h"
#include "level/ControllerShowRoom.h"
#include "level/ControllerUI.h"
#include "level/QZInstallByDragAndDrop.h"
#include "level/QZLevelMapBase.h"
#include "level/QZPfEnvironmentBase.h"
#include "level/QZPfUIPopupMiddleBonusBase.h"
#include "level/QZPfUIShowOfflineEarningBase.h"
#include "level/QZPfUISimpleButtonBase.h"
#include "level/QZPfUITutorialReverseMaskBase.h"
#include "managers/LevelManager.h"
#include "managers/Managers.h"
#include "managers/QZSceneManager.h"

namespace {

// Gain of one more income level per money tick.
constexpr float kIncomeStep = 0.2f;
// A rewarded video pays for an income level when less than this share of its price is at hand.
constexpr float kVideoPaysBelow = 0.5f;

// Looked up anew on each call and null while there is no hub, so callers test the result before
// reading money or counters.
ArchiveManager* HubArchive() {
  Managers* hub = Managers::Instance();
  return hub ? hub->Archive() : nullptr;
}

bool RewardLoaded() {
  Managers* hub = Managers::Instance();
  return hub && hub->AD() && hub->AD()->IsRewardLoaded();
}

// Interstitials and rewarded videos the hub's ad facade has shown so far.
std::pair<int, int> AdsShown() {
  Managers* hub = Managers::Instance();
  ADManagerBase* ad = hub ? hub->AD() : nullptr;
  // Without an ad facade both totals are zero, so the differences taken in _EndLevel come out as
  // zero too.
  return ad ? std::pair{ad->InterstitialsShown(), ad->RewardVideosShown()} : std::pair{0, 0};
}

// The pieces on the board's places, as the player sees them.
std::vector<BoardPlan::Piece> PiecesOf(const QZPfMergeBoard& board) {
  std::vector<BoardPlan::Piece> pieces;
  // Empty places are left out, so the size of this list against the size of ValidSpots tells
  // BoardPlan::Next whether there is room to buy.
  for (const auto& [position, spot] : board.ValidSpots())
    if (spot && spot->GetBlockPiece())
      pieces.push_back({position, static_cast<int>(spot->GetBlockPiece()->BlockPieceType())});
  return pieces;
}

std::string BoardText(const std::vector<BoardPlan::Piece>& pieces) {
  std::string text = "{";
  for (const BoardPlan::Piece& p : pieces) {
    // The opening brace alone makes the size 1, so the first piece gets no comma: a level 2 piece
    // at place 0 and a level 3 piece at place 4 give {0: 2, 4: 3}.
    if (text.size() > 1) text += ", ";
    text += std::to_string(p.position) + ": " + std::to_string(p.level);
  }
  return text + "}";
}

QZPfMergeSpotBase* TrashCan(const QZPfMergeBoard& board) {
  for (const auto& spot : board.AllSpotInfo())
    if (spot && spot->IsTrashCan()) return spot.Get();
  return nullptr;
}

// A screen point whose ray meets `part` first on the drag layer, as a person
// presses a part of the copy they can see; none while every sample is hidden.
std::optional<tb::Vec3> VisiblePoint(const tb::Camera& camera, const QZBlockPartBase& part) {
  const int mask = tb::Layers::GetMask(TagName::LayerTouchByDrag);
  for (const tb::Collider* collider : part.object()->GetComponentsInChildren<tb::Collider>()) {
    const tb::Bounds b = collider->bounds();
    // Samples stay at 80% of the half size, since a point on the very edge of the box would often
    // miss the shape within it.
    const tb::Vec3 e = b.extents * 0.8f;
    const tb::Vec3 samples[] = {b.center,
                                b.center + tb::Vec3(0, e.y, 0),
                                b.center + tb::Vec3(e.x, 0, 0),
                                b.center - tb::Vec3(e.x, 0, 0),
                                b.center + tb::Vec3(0, 0, e.z),
                                b.center - tb::Vec3(0, 0, e.z)};
    for (const tb::Vec3& world : samples) {
      const tb::Vec3 screen = camera.WorldToScreenPoint(world);
      if (screen.z <= 0) continue;
      // The ray is cast back from the pixel, not from the world sample, because the press will
      // arrive as a pixel. If another copy lies in front, the first hit belongs to that one and
      // the comparison below fails, so the next sample is tried.
      const tb::Ray ray = camera.ScreenPointToRay(tb::Vec3(screen.x, screen.y, 0));
      tb::RaycastHit hit;
      if (tb::Physics::Raycast(ray.origin, ray.direction, hit, tb::Physics::kInfinity, mask) &&
          UtilCollisionDelegator::FindComponent<QZBlockPartBase>(hit.object) == &part)
        return screen;
    }
  }
  return std::nullopt;
}

// The copies' installer in the level, as a walk of the level's active objects
// finds it first; from the enrolled ones, so that a frame walks no tree
// (a full-work run walks, to show the two agree).
QZInstallByDragAndDrop* InstallerIn(tb::Engine& engine, const QZLevelMapBase& level) {
  const tb::SceneObject* root = level.object();
  if (engine.config().full_work) return root->GetComponentInChildren<QZInstallByDragAndDrop>();
  // The list covers the whole scene, so an installer counts only when it sits under this level's
  // root.
  for (QZInstallByDragAndDrop* installer : tb::InstanceList<QZInstallByDragAndDrop>::InScene(engine))
    if (installer->transform()->IsChildOf(*root->transform())) return installer;
  return nullptr;
}

// Taps the claim of the first popup of the kind that shows one; false when none does.
template <class Popup>
bool TapClaim(tb::Engine& engine) {
  for (const Popup* popup : tb::InstanceList<Popup>::InScene(engine)) {
    tb::Vec3 claim;
    // A popup that has no claim to offer at the moment is passed over, so it cannot keep a later
    // one in the list from being tapped.
    if (!popup->GetClaimScreenPosition(claim)) continue;
    engine.System<tb::InputSystem>().Tap(tb::Vec2(claim.x, claim.y));
    return true;
  }
  return false;
}

std::string Point(const tb::Vec3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return text;
}

std::string Money(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

AutoPlayer::AutoPlayer() : AutoPlayer(Options{}) {}

AutoPlayer::AutoPlayer(Options options) : _options(options) {}

std::string AutoPlayer::Line(const LevelResult& r) {
  char text[256];
  // The write is bounded by the buffer: a very long figure name would cut the end of the line
  // short instead of running past the array.
  std::snprintf(text, sizeof text,
                "level=%d figure=\"%s\" seconds=%.2f frames=%llu taps=%d pieces=%d merges=%d parts=%d money=%.1f "
                "interstitials=%d videos=%d",
                r.level, r.figure.c_str(), r.seconds, static_cast<unsigned long long>(r.frames), r.taps, r.pieces,
                r.merges, r.parts, r.money, r.interstitials, r.videos);
  return text;
}

tb::Button* AutoPlayer::ShownButton(const tb::SceneObject& root, std::string_view owner, std::string_view method) {
  for (tb::Button* button : root.GetComponentsInChildren<tb::Button>()) {
    if (!button->IsInteractable()) continue;
    // Both the method and the target's name must match, as one method name serves several buttons:
    // _OnButtonObtainByMoney is looked for on AddBlock as well as on IncomeLevel.
    for (const tb::PersistentCall& call : button->onClick.calls)
      if (call.method == method && call.target && call.target->name() == owner) return button;
  }
  return nullptr;
}

// True means that a tap was queued, not that the purchase or the level change has happened.
// Callers therefore set _nextAction afterwards, to give the game time to react before the screen
// is read again.
bool AutoPlayer::Press(tb::Engine& engine, HudAction action) {
  ControllerGame* controller = UmbGlobal::GetControllerGame();
  ControllerUI* ui = controller ? controller->UI() : nullptr;
  if (!ui) return false;
  tb::Button* button = nullptr;
  if (action == HudAction::NextLevel) {
    QZPfUIMenuPlayResultSuccessBase* screen = ui->MenuPlayResultSuccess();
    // The success screen object may exist before it is due, so the UI mode must agree as well
    // before its button is looked for.
    if (ui->GetCurrentUIMode() != ControllerUI::UIMode::PlayResultSuccess || !screen) return false;
    button = ShownButton(*screen->object(), "Continue", "_OnButtonNormal");
  } else {
    QZPfUIMenuPlayingBase* hud = ui->MenuPlaying();
    if (!hud) return false;
    const bool addBlock = action == HudAction::AddBlockByMoney;
    const bool byAD = action == HudAction::IncomeByAD;
    const tb::Callback<>& wired = addBlock ? hud->OnButtonAddBlockByMoney
                                  : byAD   ? hud->OnButtonIncomeByAD
                                           : hud->OnButtonIncomeByMoney;
    // A button without a listener is reported as not pressed, so _PlayBoard goes on to its other
    // choices instead of waiting for an effect that cannot come.
    if (!wired) return false;
    button = ShownButton(*hud->object(), addBlock ? "AddBlock" : "IncomeLevel",
                         byAD ? "_OnButtonObtainByAD" : "_OnButtonObtainByMoney");
  }
  if (!button) return false;
  // On the overlay canvas a widget's world position is its screen position.
  const tb::Vec3 at = button->transform()->position();
  engine.System<tb::InputSystem>().Tap(tb::Vec2(at.x, at.y));
  return true;
}

// Does nothing more once done() holds. Level changes and progress are handled even while input is
// still playing; new board actions wait until the input queue is idle and _nextAction has passed.
void AutoPlayer::Frame(tb::Engine& engine) {
  if (done()) return;
  // Pauses and the stuck limit run on unscaled time, so they go on counting while an ad holds the
  // game at scale zero. The level's own duration uses game time instead.
  const double now = engine.time().unscaled_time;
  ControllerGame* controller = UmbGlobal::GetControllerGame();
  QZLevelMapBase* level = controller ? controller->CurrentLevel() : nullptr;
  if (level && level != _level.Get()) _BeginLevel(engine, level);
  if (level) _showroomSince = -1;
  // _reported lets a level be recorded once, although the PassLevel state lasts for many frames.
  if (level && !_reported && GameState::gameState == GameState::State::PassLevel) {
    _EndLevel(engine);
    // After the last level asked for, the player stops here and leaves the continue button alone.
    if (done()) return;
  }
  // Tried again on later frames until the success screen shows its button; after a tap the pause
  // keeps it from being tapped on every frame.
  if (_reported && now >= _nextAction && Press(engine, HudAction::NextLevel)) _nextAction = now + _options.actionPause;
  // Must come before the stuck check, so that progress made in this very frame still resets the
  // clock.
  _CountProgress(engine, now);
  if (now - _lastProgress >= _options.stuckSeconds) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.0f", _options.stuckSeconds);
    // A non-empty reason is what makes stuck() and done() true, so this ends the run. _waiting
    // still holds the text of the last decision made.
    _stuckReason = _Context(engine) + ": no progress for " + seconds + " s, waiting for " + _waiting;
    return;
  }
  // Input already queued has to play out first; acting now would mix two gestures on one pointer.
  if (!engine.System<tb::InputSystem>().idle()) return;
  // An idle queue with _dragging set means that the press has been played. This must stay ahead of
  // the _nextAction test: _DragScreen has already moved that time past the whole drag, and waiting
  // for it would hold the pointer down without moving.
  if (_dragging) return _FinishDrag(engine);
  if (now < _nextAction) return;
  // A tutorial's mask covers all but its hole: a player taps the hole first.
  for (const QZPfUITutorialReverseMaskBase* mask : tb::InstanceList<QZPfUITutorialReverseMaskBase>::InScene(engine)) {
    tb::Vec3 hole;
    if (!mask->GetUnmaskScreenPosition(hole)) continue;
    // Nobody can tap a hole off the screen.
    if (hole.x < 0 || hole.y < 0 || hole.x > static_cast<float>(engine.screenWidth()) ||
        hole.y > static_cast<float>(engine.screenHeight()))
      return _Wait("a tutorial hole on the screen, not at " + Point(hole));
    engine.System<tb::InputSystem>().Tap(tb::Vec2(hole.x, hole.y));
    _nextAction = now + _options.actionPause;
    return;
  }
  // A middle bonus, and a claim window of offline or showroom income, wait for their claim.
  if (TapClaim<QZPfUIPopupMiddleBonusBase>(engine) || TapClaim<QZPfUIShowOfflineEarningBase>(engine)) {
    _nextAction = now + _options.actionPause;
    return;
  }
  if (!controller)
    if (const ControllerShowRoom* showroom = engine.FindObjectOfType<ControllerShowRoom>())
      return _VisitShowroom(engine, *showroom, now);
  // A cleared level stays current until the next one replaces it, so _reported keeps the player
  // from working on its board.
  if (!level || _reported) return _Wait("the next level to start");
  if (GameState::gameState != GameState::State::Playing) return _Wait("the level to play");
  // An ad on screen holds the game; the player waits for it to close.
  if (engine.time().Scale() == 0.0f) return _Wait("the game to go on (an ad or a pause)");
  _Think(engine, *level, now);
}

// Runs when the controller's level object differs from the one held. That is either a new level or
// the same level loaded again after a showroom visit, and the two need different resets.
void AutoPlayer::_BeginLevel(tb::Engine& engine, QZLevelMapBase* level) {
  _level = level;
  _field = level->object()->GetComponentInChildren<QZPfEnvironmentBase>();
  Managers* hub = Managers::Instance();
  const int number = hub && hub->Level() ? hub->Level()->GetCurrentVirtualLevelIndex() + 1 : 0;
  // The same number, not yet reported, after a showroom visit is the old level going on: its
  // counters, start time and ad baseline are kept, so the result covers the whole level and not
  // just its last part.
  const bool resumed = _visitedShowroom && !_reported && number == _current.level;
  _visitedShowroom = false;
  // These belong to the old level object and are cleared in both cases. A copy count left over
  // from it would look like an installed copy as soon as the new level showed fewer.
  _copiesSeen = -1;
  _pendingMergeSpot = -1;
  _lastCopies = 0;
  if (resumed) return;
  _current = {};
  _current.level = number;
  if (_field) _current.figure = std::string(DescriptorElement::BlockNameOf(_field->GetCurrentBlockType()));
  if (_current.figure.empty()) _current.figure = "-";
  _adsAtStart = AdsShown();
  _reported = false;
  _startTime = engine.time().time;
  _startFrame = engine.time().frame;
  // A new level starts with the full stuck allowance, however long the change of scene took.
  _lastProgress = engine.time().unscaled_time;
  if (ArchiveManager* archive = HubArchive()) {
    // The archive's counters may already be above zero; taking them as the baseline makes
    // _CountProgress count only what is gained from here on.
    _lastCreated = archive->Status().NumberOfBlockPieceCreated;
    _lastOpened = archive->Status().OpenedBlockPartCount;
  }
}

// A player led to the showroom looks at it for a moment, then taps back.
void AutoPlayer::_VisitShowroom(tb::Engine& engine, const ControllerShowRoom& showroom, double now) {
  // The clock starts on the first frame here, and Frame sets it back to -1 once a level exists, so
  // a later visit gets its full look again.
  if (_showroomSince < 0) _showroomSince = now;
  _visitedShowroom = true;
  _Wait("the showroom's back button");
  if (now - _showroomSince < _options.showroomLook) return;
  const QZPfUISimpleButtonBase* back = showroom.BackButton();
  // The click is expected to call the back button's own object, hence its own name as the owner.
  // While no such face takes clicks, the visit simply tries again on a later frame.
  const tb::Button* face = back ? ShownButton(*back->object(), back->object()->name(), "_OnButtonNormal") : nullptr;
  if (!face) return;
  const tb::Vec3 at = face->transform()->position();
  engine.System<tb::InputSystem>().Tap(tb::Vec2(at.x, at.y));
  _nextAction = now + _options.actionPause;
}

void AutoPlayer::_EndLevel(tb::Engine& engine) {
  // Frame calls this before its own count, so the gains of the final frame have to be gathered
  // here or they would be missing from the stored result.
  _CountProgress(engine, engine.time().unscaled_time);
  _current.seconds = engine.time().time - _startTime;
  _current.frames = engine.time().frame - _startFrame;
  if (ArchiveManager* archive = HubArchive()) _current.money = archive->Items().Money();
  const auto [interstitials, videos] = AdsShown();
  _current.interstitials = interstitials - _adsAtStart.first;
  _current.videos = videos - _adsAtStart.second;
  // Stores a copy: whatever is added to _current after this, while the success screen is up, no
  // longer changes the result.
  _results.push_back(_current);
  _reported = true;
  // Clearing the level counts as progress, so the success screen and the loading of the next level
  // get a full stuckSeconds of their own.
  _lastProgress = engine.time().unscaled_time;
  _nextAction = engine.time().unscaled_time + _options.actionPause;
}

// Progress is what moves a level towards its end: a piece bought, a merge,
// a copy installed, a part revealed.
void AutoPlayer::_CountProgress(tb::Engine& engine, double now) {
  ArchiveManager* archive = HubArchive();
  if (!archive || !_level) return;
  // Returns the growth since the last look and never a negative number, but remembers the new
  // value even when it fell. With 5 remembered, a reading of 2 gives 0, and a reading of 3 after
  // that gives 1.
  auto grew = [](int value, int& last) {
    const int by = std::max(0, value - last);
    last = value;
    return by;
  };
  const int pieces = grew(archive->Status().NumberOfBlockPieceCreated, _lastCreated);
  const int parts = grew(archive->Status().OpenedBlockPartCount, _lastOpened);
  _current.pieces += pieces;
  _current.parts += parts;
  int copies = 0;
  if (QZInstallByDragAndDrop* installer = InstallerIn(engine, *_level))
    copies = static_cast<int>(installer->GetDragObject().size());
  // Fewer copies than a moment ago means that one went to its place: 3 then 2 is progress, while 2
  // then 3 is just a new copy appearing.
  const bool installed = copies < _lastCopies;
  _lastCopies = copies;
  bool merged = false;
  if (_pendingMergeSpot >= 0 && _field && _field->MergeBoard()) {
    const QZPfMergeSpotBase* spot = _field->MergeBoard()->SpotAt(_pendingMergeSpot);
    const QZPfBlockPiece* piece = spot ? spot->GetBlockPiece() : nullptr;
    // A merge is confirmed by its outcome, the raised level at the target place. A drag that
    // failed leaves the old level there and is not counted.
    merged = piece && static_cast<int>(piece->BlockPieceType()) == _pendingMergeLevel;
  }
  if (merged) {
    ++_current.merges;
    _pendingMergeSpot = -1;
  }
  // Taps on the figure are left out on purpose of this test: a player who taps forever without any
  // of these four events still counts as stuck.
  if (pieces || parts || installed || merged) _lastProgress = now;
}

void AutoPlayer::_Think(tb::Engine& engine, QZLevelMapBase& level, double now) {
  _pendingMergeSpot = -1;  // a merge shows within the frames of its drag, or never
  QZPfEnvironmentBase* field = _field.Get();
  if (!field || !field->BlockBuilder() || !field->MergeBoard()) return _Wait("a level with a figure and a board");
  QZInstallByDragAndDrop* installer = InstallerIn(engine, level);
  // Copies waiting to be installed come before the board; no merge or purchase is made while this
  // mode is on.
  if (installer && installer->GetDragAndDropMode()) return _InstallCopy(engine, *installer, now);
  // Outside the mode the landing clock is cleared, so the next batch of copies gets its own
  // settling time.
  _copiesSeen = -1;
  _PlayBoard(engine, *field, now);
}

void AutoPlayer::_InstallCopy(tb::Engine& engine, QZInstallByDragAndDrop& installer, double now) {
  const QZInstallByDragAndDrop::PartList copies = installer.GetDragObject();
  if (copies.empty()) {
    _copiesSeen = -1;
    _Wait("the collected pieces to become copies of the part");
    return _TapFigure(engine, *_field, now);
  }
  // The clock runs from the first sight of the batch, so the remaining copies can follow one
  // another without a new wait for each.
  if (_copiesSeen < 0) _copiesSeen = now;
  if (now - _copiesSeen < _options.copySettle) return _Wait("the copies to land");
  const tb::Camera* camera = tb::Camera::main();
  if (!camera) return _Wait("a camera to see the play field");
  // Copies may lie on each other: the one in sight goes first.
  for (const auto& copy : copies) {
    // The copy and its place on the figure share an ID, which is how the drag finds its target. A
    // copy without a place, or hidden from view, is skipped for the next one.
    const QZBlockPartBase* place = _field->BlockBuilder()->FindBlockPartByID(copy->ID());
    const std::optional<tb::Vec3> from = place ? VisiblePoint(*camera, *copy) : std::nullopt;
    if (!from) continue;
    _Wait("a copy to install on its place");
    // One copy per call: the others are looked at again after this drag, when the view and the
    // list may have changed.
    return _DragScreen(engine, *from, camera->WorldToScreenPoint(place->GetRigidPosition()), now);
  }
  _Wait("a copy in sight (" + copies.front()->object()->name() + " at " + Point(copies.front()->GetRigidPosition()) +
        ")");
}

void AutoPlayer::_PlayBoard(tb::Engine& engine, QZPfEnvironmentBase& field, double now) {
  const ArchiveStatus::PieceNeeds* needs = field.GetBlockPartGoal();
  ArchiveManager* archive = HubArchive();
  if (!needs || !archive) {
    _Wait("the level's goal");
    return _TapFigure(engine, field, now);
  }
  QZPfMergeBoard& board = *field.MergeBoard();
  const BoardPlan::Goal goal = BoardPlan::From(*needs);
  const std::vector<BoardPlan::Piece> pieces = PiecesOf(board);
  // The level the game makes pieces at, whatever the file holds.
  const int purchase = archive->Status().UsableBlockPieceBaseLevel() + 1;
  // The plan is made afresh from the board at each decision, so a drag that failed or a piece that
  // was collected meanwhile needs no repair here.
  const BoardPlan::Move move = BoardPlan::Next(goal, pieces, purchase, static_cast<int>(board.ValidSpots().size()));
  // SpotAt is used without a null test because the positions in a move come from the pieces just
  // read from this board.
  const auto spotPosition = [&](int position) { return board.SpotAt(position)->transform()->position(); };

  const float money = archive->Items().Money();
  const int level = archive->Items().UpgradeLevelIncome;
  // Decides how the next income level may be paid for. At a price of 100, money of 100 or more
  // buys it, less than 50 allows a rewarded video, and from 50 up to 100 the player saves on.
  // Neither happens when the goal is covered, and Press stands last in both conditions so that no
  // tap goes out unless all the rest holds.
  const float upgrade = UmbNumberBalancing::CostOfUpgradeIncome(level + 1);
  if (move.kind != BoardPlan::Kind::Covered && level < Define::MaxUpgradeLevelIncome && money >= upgrade &&
      _IncomeIsBetterBuy(field, goal, pieces, purchase) && Press(engine, HudAction::IncomeByMoney)) {
    _nextAction = now + _options.buttonSettle;
    return;
  }
  // Far from the price, a rewarded video pays for the income level instead.
  if (move.kind != BoardPlan::Kind::Covered && level < Define::MaxUpgradeLevelIncome &&
      money < upgrade * kVideoPaysBelow && RewardLoaded() && _IncomeIsBetterBuy(field, goal, pieces, purchase) &&
      Press(engine, HudAction::IncomeByAD)) {
    _nextAction = now + _options.buttonSettle;
    return;
  }
  switch (move.kind) {
    case BoardPlan::Kind::Covered:
      _Wait("the goal's pieces to be collected");
      return _TapFigure(engine, field, now);
    case BoardPlan::Kind::Merge: {
      _Wait("two pieces to merge");
      const QZPfBlockPiece* piece = board.SpotAt(move.to)->GetBlockPiece();
      // Noted before the drag so that _CountProgress can recognise the result: two level 3 pieces
      // should leave a level 4 piece at move.to. The next _Think drops the expectation if it has
      // not come true by then.
      _pendingMergeSpot = move.to;
      _pendingMergeLevel = static_cast<int>(piece->BlockPieceType()) + 1;
      return _Drag(engine, spotPosition(move.from), spotPosition(move.to), now);
    }
    case BoardPlan::Kind::Trash:
      // BoardPlan asks for this in two cases: a lone piece below the purchase level that the goal
      // does not need, or a surplus piece on a full board.
      if (const QZPfMergeSpotBase* trash = TrashCan(board)) {
        _Wait("a piece to go into the trash can");
        return _Drag(engine, spotPosition(move.from), trash->transform()->position(), now);
      }
      _Wait("a trash can for a piece that cannot serve");
      return _TapFigure(engine, field, now);
    case BoardPlan::Kind::Buy: {
      const float cost = UmbNumberBalancing::CostOfAddBlockPiece(archive->Status().OpenedBlockPartCount,
                                                                 field.GetTotalBlockPartCount());
      if (money < cost) {
        _Wait("money for a piece (" + Money(money) + " of " + Money(cost) + ")");
      } else if (Press(engine, HudAction::AddBlockByMoney)) {
        _Wait("a bought piece on the board");
        _nextAction = now + _options.buttonSettle;
        // Returns without tapping the figure, since a second tap would break the rule of one
        // action per frame. The cases that could not buy fall through to the tap below.
        return;
      } else {
        _Wait("an action on the add-piece button");
      }
      return _TapFigure(engine, field, now);
    }
    case BoardPlan::Kind::Full:
      _Wait("room on the board");
      return _TapFigure(engine, field, now);
    case BoardPlan::Kind::Blocked:
      // The target lies below the level now on sale and no pair is left to merge into it, so
      // buying cannot help.
      _Wait("pieces below the level that can be bought");
      return _TapFigure(engine, field, now);
  }
}

// One more income level is worth its price when the money still to spend in
// this level, earned at the higher rate, saves more ticks than the price
// costs: price / g < rest (1/g - 1/(g + step)).
bool AutoPlayer::_IncomeIsBetterBuy(QZPfEnvironmentBase& field, const BoardPlan::Goal& goal,
                                    const std::vector<BoardPlan::Piece>& board, int purchaseLevel) const {
  // Used without a null test: _PlayBoard has already made sure of the archive, and _Think of the
  // builder.
  ArchiveManager* archive = HubArchive();
  const QZPfBlockBuilderBase* builder = field.BlockBuilder();
  const int opened = archive->Status().OpenedBlockPartCount;
  const int total = field.GetTotalBlockPartCount();
  // Pieces are counted in purchases. With purchase level 2, a level 4 piece takes 4 of them, as
  // each merge joins two equal pieces, so one already on the board takes 4 off the need. The cap
  // of 20 in the loop keeps that shift within an int.
  int toBuy = BoardPlan::PiecesToBuy(goal, purchaseLevel);
  for (const BoardPlan::Piece& p : board)
    if (p.level >= purchaseLevel) toBuy -= 1 << std::min(p.level - purchaseLevel, 20);
  // Surplus on the board stops at zero here, so it is not credited to the parts that follow.
  toBuy = std::max(toBuy, 0);
  // The part being worked on is already covered by the goal, so the sum starts after it: with 3 of
  // 6 opened, steps 4 and 5 are added.
  for (int step = opened + 1; step < total; ++step)
    toBuy += BoardPlan::PiecesToBuy(BoardPlan::From(builder->GetNextBlockPartGoal(step, total)), purchaseLevel);
  // An estimate: the later pieces are all priced at today's cost, although the cost is computed
  // from the number of opened parts.
  const float rest = static_cast<float>(toBuy) * UmbNumberBalancing::CostOfAddBlockPiece(opened, total);
  const float gain = UmbNumberBalancing::GetAcutalGainMoney();
  const float price = UmbNumberBalancing::CostOfUpgradeIncome(archive->Items().UpgradeLevelIncome + 1);
  // The inequality above multiplied by g (g + step), which avoids dividing by the gain. With a
  // gain of 1 and a price of 10 the left side is 12, so the level pays off once more than 60 is
  // still to be spent.
  return price * (gain + kIncomeStep) < kIncomeStep * rest;
}

void AutoPlayer::_TapFigure(tb::Engine& engine, QZPfEnvironmentBase& field, double now) {
  const tb::Camera* camera = tb::Camera::main();
  // Callers come here on every frame they wait, so _nextTap sets the rhythm. It is separate from
  // _nextAction, which lets the board be looked at between two taps.
  if (now < _nextTap || !camera || !field.BlockBuilder()) return;
  const tb::Vec3 screen = camera->WorldToScreenPoint(field.BlockBuilder()->GetLeverPosition());
  engine.System<tb::InputSystem>().Tap(tb::Vec2(screen.x, screen.y));
  ++_current.taps;
  _nextTap = now + _options.tapInterval;
}

void AutoPlayer::_Drag(tb::Engine& engine, const tb::Vec3& fromWorld, const tb::Vec3& toWorld, double now) {
  const tb::Camera* camera = tb::Camera::main();
  if (!camera) return _Wait("a camera to see the play field");
  // For board pieces both ends are world positions. _InstallCopy calls _DragScreen directly,
  // because its start is a pixel already proven to hit the copy.
  _DragScreen(engine, camera->WorldToScreenPoint(fromWorld), camera->WorldToScreenPoint(toWorld), now);
}

// The press goes alone, so that it lands where it was aimed whatever the
// frame rate; the moves and the release follow once it has landed.
void AutoPlayer::_DragScreen(tb::Engine& engine, const tb::Vec3& from, const tb::Vec3& to, double now) {
  engine.System<tb::InputSystem>().Press(tb::Vec2(from.x, from.y));
  _dragFrom = tb::Vec2(from.x, from.y);
  _dragTo = tb::Vec2(to.x, to.y);
  _dragging = true;
  // With the default options the next decision comes at the earliest 0.4 s after the press: 0.3
  // for the drag and 0.1 for the pause.
  _nextAction = now + _options.dragSeconds + _options.actionPause;
}

void AutoPlayer::_FinishDrag(tb::Engine& engine) {
  constexpr double kStep = tb::PointerAction::kDragStep;
  // At least one move is made even when dragSeconds is shorter than a step, which also keeps the
  // division below from having a zero divisor.
  const int steps = std::max(1, static_cast<int>(_options.dragSeconds / kStep));
  std::vector<tb::PointerAction> actions;
  for (int i = 1; i <= steps; ++i) {
    tb::PointerAction move;
    move.time = i * kStep;
    // Evenly spaced points on a straight line; the last has i equal to steps, a share of 1, and so
    // lies on the target.
    move.position = _dragFrom + (_dragTo - _dragFrom) * (static_cast<float>(i) / static_cast<float>(steps));
    actions.push_back(move);
  }
  // Held still over the target for a moment before the release.
  tb::PointerAction up;
  up.kind = tb::PointerAction::Kind::Up;
  up.time = steps * kStep + _options.releaseHold;
  up.position = _dragTo;
  actions.push_back(up);
  engine.System<tb::InputSystem>().Play(actions);
  // Cleared as soon as the rest is queued, so the next idle frame goes on to a new decision
  // instead of sending the moves twice.
  _dragging = false;
}

std::string AutoPlayer::_Context(const tb::Engine& engine) const {
  std::string text =
      "level " + std::to_string(_current.level) + " (" + (_current.figure.empty() ? "-" : _current.figure) + ")";
  const QZPfEnvironmentBase* field = _field.Get();
  ArchiveManager* archive = HubArchive();
  // Between levels there is no board to describe, so the scene, the UI mode and the money stand in
  // for it.
  if (!field || !field->MergeBoard()) {
    const ControllerGame* controller = UmbGlobal::GetControllerGame();
    const ControllerUI* ui = controller ? controller->UI() : nullptr;
    const std::string screen = ui ? std::string(tb::EnumToName(ui->GetCurrentUIMode()))
                               : engine.sceneName() == QZSceneManager::_scene_showroom ? "showroom"
                                                                                       : "-";
    text += ", scene " + engine.sceneName() + ", screen " + screen;
    return archive ? text + ", money " + Money(archive->Items().Money()) : text;
  }
  if (!archive) return text;
  // Shows the part being worked on, not the number finished: with 3 parts opened the text says
  // step 4.
  text += ", step " + std::to_string(archive->Status().OpenedBlockPartCount + 1) + " of " +
          std::to_string(field->GetTotalBlockPartCount());
  if (const ArchiveStatus::PieceNeeds* needs = field->GetBlockPartGoal())
    text += ", goal " + BoardPlan::Describe(BoardPlan::From(*needs));
  text += ", board " + BoardText(PiecesOf(*field->MergeBoard())) + ", money " + Money(archive->Items().Money());
  return text;
}
