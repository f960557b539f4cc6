// Every pooled effect kind has a template at its path that carries the class
// its pop hands out, and the bursts that test their loop flag do not loop
// (a looping one would never return to its pool).
#include <gtest/gtest.h>

#include <functional>

#include "effects/QZPfCoin.h"
#include "effects/QZPfEffectBlockPartAdded.h"
#include "effects/QZPfEffectBlockPartCreated.h"
#include "effects/QZPfEffectBlockPieceMerged.h"
#include "effects/QZPfEffectBulletDestroy.h"
#include "effects/QZPfEffectBulletFired.h"
#include "effects/QZPfEffectCharacterLevelUpgraded.h"
#include "effects/QZPfEffectCloudExplosion.h"
#include "effects/QZPfEffectCloudExplosionOnce.h"
#include "effects/QZPfEffectLevelFailed1.h"
#include "effects/QZPfEffectLevelSucceeded1.h"
#include "effects/QZPfEffectMoney3D.h"
#include "effects/QZPfEffectShootCar.h"
#include "effects/QZPfEffectSuccessConfettiBlast.h"
#include "effects/QZPfEffectSuccessConfettiDirectional.h"
#include "effects/QZPfEffectToastMessage.h"
#include "effects/QZPfUIEffectAutoClick.h"
#include "effects/QZPfUIEffectCoinCollected.h"
#include "effects/QZPfUIEffectCoinCollectedSmall.h"
#include "effects/QZPfUIEffectCollectIcon.h"
#include "effects/QZPfUIEffectDoubleIncome.h"
#include "effects/QZPfUIEffectGainMoney.h"
#include "effects/QZPfUIEffectImageMoney.h"
#include "effects/QZPfUIEffectLevelSucceeded.h"
#include "effects/QZPfUIEffectSceneTransition.h"
#include "effects/QZPfUIEffectSuccessEmoji.h"
#include "effects/QZPfUIEffectToastMessage.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "managers/ResourceLoader.h"

namespace {

using Kind = ResourceLoader::PrefabKind;

// A table row for the first test: a kind to look up and a check to run on the prefab found for it.
// The effect classes differ at compile time, so each check is wrapped in a std::function, which
// lets one array and one loop cover them all.
struct Row {
  Kind kind;
  std::function<bool(const tb::SceneObject&)> carries;
};

// Builds a row by fixing T inside a lambda. T and kind are given separately and the compiler does
// not tie them together, so each call must name the same effect twice. The lambda captures
// nothing, so the row stays valid after this call returns.
template <class T>
Row Expect(Kind kind) {
  return {kind, [](const tb::SceneObject& o) { return o.GetComponent<T>() != nullptr; }};
}

TEST(EffectTemplates, EveryPooledKindCarriesItsClass) {
  tb::Engine engine;
  // The table is written by hand and is not derived from PrefabKind: a kind added to the enum is
  // checked only once it has a row here.
  const Row rows[] = {
      Expect<QZPfEffectLevelSucceeded1>(Kind::QZPfEffectLevelSucceeded1),
      Expect<QZPfEffectLevelFailed1>(Kind::QZPfEffectLevelFailed1),
      Expect<QZPfEffectCharacterLevelUpgraded>(Kind::QZPfEffectCharacterLevelUpgraded),
      Expect<QZPfEffectSuccessConfettiBlast>(Kind::QZPfEffectSuccessConfettiBlast),
      Expect<QZPfEffectSuccessConfettiDirectional>(Kind::QZPfEffectSuccessConfettiDirectional),
      Expect<QZPfEffectBlockPartAdded>(Kind::QZPfEffectBlockPartAdded),
      Expect<QZPfEffectBlockPartCreated>(Kind::QZPfEffectBlockPartCreated),
      Expect<QZPfEffectShootCar>(Kind::QZPfEffectShootCar),
      Expect<QZPfEffectBlockPieceMerged>(Kind::QZPfEffectBlockPieceMerged),
      Expect<QZPfEffectBulletFired>(Kind::QZPfEffectBulletFired),
      Expect<QZPfEffectCloudExplosion>(Kind::QZPfEffectCloudExplosion),
      Expect<QZPfEffectCloudExplosionOnce>(Kind::QZPfEffectCloudExplosionOnce),
      Expect<QZPfEffectBulletDestroy>(Kind::QZPfEffectBulletDestroy),
      Expect<QZPfCoin>(Kind::QZPfCoin),
      Expect<QZPfEffectMoney3D>(Kind::QZPfEffectMoney3D),
      Expect<QZPfEffectToastMessage>(Kind::QZPfEffectToastMessage),
      Expect<QZPfUIEffectAutoClick>(Kind::QZPfUIEffectAutoClick),
      Expect<QZPfUIEffectDoubleIncome>(Kind::QZPfUIEffectDoubleIncome),
      Expect<QZPfUIEffectCoinCollected>(Kind::QZPfUIEffectCoinCollected),
      Expect<QZPfUIEffectCoinCollectedSmall>(Kind::QZPfUIEffectCoinCollectedSmall),
      Expect<QZPfUIEffectCollectIcon>(Kind::QZPfUIEffectCollectIcon),
      Expect<QZPfUIEffectGainMoney>(Kind::QZPfUIEffectGainMoney),
      Expect<QZPfUIEffectImageMoney>(Kind::QZPfUIEffectImageMoney),
      Expect<QZPfUIEffectLevelSucceeded>(Kind::QZPfUIEffectLevelSucceeded),
      Expect<QZPfUIEffectSuccessEmoji>(Kind::QZPfUIEffectSuccessEmoji),
      Expect<QZPfUIEffectSceneTransition>(Kind::QZPfUIEffectSceneTransition),
      Expect<QZPfUIEffectToastMessage>(Kind::QZPfUIEffectToastMessage),
  };
  for (const Row& row : rows) {
    const std::string path = ResourceLoader::_PathOf(row.kind);
    // The assertions below read the same for every row, so the trace puts the path into the
    // failure message to tell which template failed.
    SCOPED_TRACE(path);
    // Made before Load so that errors logged while loading are caught, and made anew for each row
    // so that one template's errors are not counted against the next.
    tb::LogCapture log;
    const tb::SceneObject* prefab = engine.resources().Load(path);
    // Stops the whole test, not just this round, because the next check dereferences the prefab.
    // Rows after a missing template are then not checked.
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(row.carries(*prefab));
    // A prefab that is not null can still have logged an error on the way, so the log is checked
    // as well as the pointer.
    EXPECT_EQ(log.Count(tb::LogLevel::Error), 0);
  }
}

TEST(EffectTemplates, BurstsHaveAParticleSystemAndTheLoopTestingOnesDoNotLoop) {
  tb::Engine engine;
  // Only the kinds looked up as QZPfEffectBurst below belong here, thirteen of the kinds in the
  // first test's table. A kind without that component would fail the null check.
  const Kind bursts[] = {Kind::QZPfEffectLevelSucceeded1,
                         Kind::QZPfEffectLevelFailed1,
                         Kind::QZPfEffectCharacterLevelUpgraded,
                         Kind::QZPfEffectSuccessConfettiBlast,
                         Kind::QZPfEffectSuccessConfettiDirectional,
                         Kind::QZPfEffectBlockPartAdded,
                         Kind::QZPfEffectBlockPartCreated,
                         Kind::QZPfEffectShootCar,
                         Kind::QZPfEffectBlockPieceMerged,
                         Kind::QZPfEffectBulletFired,
                         Kind::QZPfEffectCloudExplosion,
                         Kind::QZPfEffectCloudExplosionOnce,
                         Kind::QZPfEffectBulletDestroy};
  for (Kind kind : bursts) {
    const std::string path = ResourceLoader::_PathOf(kind);
    SCOPED_TRACE(path);
    const tb::SceneObject* prefab = engine.resources().Load(path);
    ASSERT_NE(prefab, nullptr);
    // Asks for QZPfEffectBurst instead of each kind's own class, so one loop can read the particle
    // system and the return rule of them all.
    const QZPfEffectBurst* burst = prefab->GetComponent<QZPfEffectBurst>();
    ASSERT_NE(burst, nullptr);
    const tb::ParticleSystem* particle = burst->particle();
    ASSERT_NE(particle, nullptr);
    // Holds for each burst listed, whatever its return rule.
    EXPECT_FALSE(particle->playOnAwake);
    // The loop flag matters only under these two rules. With UnlessLooping and loop set to true
    // the test fails; with a rule other than these two, the same flag passes.
    const bool testsLoop = burst->rule() == QZPfEffectBurst::ReturnRule::AutoDestroyUnlessLooping ||
                           burst->rule() == QZPfEffectBurst::ReturnRule::UnlessLooping;
    if (testsLoop) {
      EXPECT_FALSE(particle->loop);
    }
  }
}

}  // namespace
