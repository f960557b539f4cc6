/*
 * Tests the messenger that maps event names to chains of listeners. Probe components append to a
 * shared journal when called, so the journal's contents show who ran and in what order. The tests
 * cover changes to a chain during a broadcast, the type checks at run time and at compile time,
 * returned values, throwing listeners and subscriptions tied to a component's enabled state.
 * Listener tables live in the engine, so each test's own engine starts with none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "foundation/GameEvent.h"
#include "foundation/Messenger.h"
#include "tests/support/CheckedEngine.h"

namespace {

// Global so that the free function can record too. It outlives each test's engine, so the fixture
// clears it.
std::vector<std::string> journal;

// Has int as its underlying type, which lets a test show that the messenger still treats Kind and
// int as different signatures.
enum class Kind : int { A = 1 };

class Probe : public tb::Component {
 public:
  std::string label;
  std::function<void()> during;  // runs inside the listener, before it records
  void On() {
    if (during) during();
    journal.push_back(label);
  }
  // Cuts the float to an integer to keep the text simple: 5.0 is recorded as "a:5".
  void OnFloat(float v) { journal.push_back(label + ":" + std::to_string(static_cast<int>(v))); }
  void OnKind(Kind) { journal.push_back(label + ":kind"); }
  void OnInt(int v) { journal.push_back(label + ":" + std::to_string(v)); }
  // Adds the label's length so that each listener's result can be told apart: "yy" turns 10 into
  // 12.
  int Answer(int v) {
    journal.push_back(label);
    return v + static_cast<int>(label.size());
  }
  void Throw() { throw std::runtime_error("boom"); }
};

void FreeListener() { journal.push_back("free"); }

class MessengerTest : public ::testing::Test {
 protected:
  MessengerTest() { journal.clear(); }  // the engine's table starts empty

  // Gives each probe its own object, so destroying one owner leaves the others alive. The object
  // bears the label too, and error messages name it.
  Probe* Make(const std::string& label) {
    Probe* p = tb::SceneObject::Create(label)->AddComponent<Probe>();
    p->label = label;
    return p;
  }
  static void Add(Probe* p, std::string_view name = "E") { Messenger<>::AddListener(name, p, &Probe::On); }
  static void Remove(Probe* p, std::string_view name = "E") { Messenger<>::RemoveListener(name, p, &Probe::On); }
  // Clears the journal first, so the result holds this broadcast alone, with labels joined by
  // spaces as in "a b c".
  static std::string Broadcast(std::string_view name = "E") {
    journal.clear();
    Messenger<>::Broadcast(name);
    std::string out;
    for (const std::string& s : journal) out += (out.empty() ? "" : " ") + s;
    return out;
  }

  tb::testing::CheckedEngine engine;
};

TEST_F(MessengerTest, OrderingRules) {
  struct Case {
    const char* rule;
    std::function<void(MessengerTest&, Probe* a, Probe* b, Probe* c)> setUp;
    std::vector<std::string> broadcasts;  // what each successive broadcast of "E" calls
  };
  const std::vector<Case> cases{
      {"registration order", [](auto&, Probe* a, Probe* b, Probe* c) { Add(a), Add(b), Add(c); }, {"a b c", "a b c"}},
      {"added twice, called twice", [](auto&, Probe* a, Probe*, Probe*) { Add(a), Add(a); }, {"a a"}},
      {"one remove takes the later occurrence",
       [](auto&, Probe* a, Probe* b, Probe*) { Add(a), Add(b), Add(a), Remove(a); },
       {"a b"}},
      {"two owners of one operation are two listeners",
       [](auto&, Probe* a, Probe* b, Probe*) { Add(a), Add(b), Remove(a); },
       {"b"}},
      {"added during a broadcast waits for the next",
       [](auto&, Probe* a, Probe* b, Probe* c) {
         Add(a), Add(b);
         // The hook stays set, so the second broadcast adds c once more. That addition also waits
         // for the next broadcast, which is why c appears only once in "a b c".
         a->during = [c] { Add(c); };
       },
       {"a b", "a b c"}},
      {"removed during a broadcast is still called by it",
       [](auto&, Probe* a, Probe* b, Probe*) {
         Add(a), Add(b);
         // A broadcast works through the chain as it stood at the start, so b still runs this
         // time. In the second broadcast the removal finds nothing to remove.
         a->during = [b] { Remove(b); };
       },
       {"a b", "a"}},
      {"a nested broadcast finishes first",
       [](auto&, Probe* a, Probe* b, Probe* c) {
         Add(a), Add(b), Add(c, "Inner");
         // The inner call runs before a records itself, so c comes first in the journal.
         a->during = [] { Messenger<>::Broadcast("Inner"); };
       },
       {"c a b"}},
      {"a dead owner is never called",
       [](auto&, Probe* a, Probe* b, Probe* c) {
         Add(a), Add(b), Add(c);
         tb::DestroyImmediate(b->object());
       },
       {"a c"}},
      {"an owner destroyed during a broadcast is skipped by it",
       [](auto&, Probe* a, Probe* b, Probe*) {
         Add(a), Add(b);
         // Destroying differs from removing: b is still in the running broadcast's chain, but its
         // owner is gone, so it must be skipped.
         a->during = [b] { tb::DestroyImmediate(b->object()); };
       },
       {"a"}},
      {"names are exact and case-sensitive", [](auto&, Probe* a, Probe*, Probe*) { Add(a, "e"); }, {""}},
  };
  for (const Case& c : cases) {
    // All cases share one engine, so the previous case's listeners must go first.
    MessengerInternal::RemoveAllListener();
    Probe* a = Make("a");
    Probe* b = Make("b");
    Probe* p = Make("c");
    c.setUp(*this, a, b, p);
    for (const std::string& expected : c.broadcasts) EXPECT_EQ(Broadcast(), expected) << c.rule;
    // The hook may hold pointers to this case's probes, so it is dropped before the next case.
    a->during = nullptr;
  }
}

TEST_F(MessengerTest, EntriesComeAndGoWithTheirListeners) {
  Probe* a = Make("a");
  EXPECT_FALSE(Messenger<>::RemoveListener("E", a, &Probe::On));  // no entry: nothing happens
  Add(a);
  EXPECT_EQ(MessengerInternal::ListenerCount("E"), 1);
  // The signature matches but the method was never added, so this returns false and leaves the
  // chain as it was.
  EXPECT_FALSE(Messenger<>::RemoveListener("E", a, &Probe::Throw));  // not in the chain
  EXPECT_TRUE(Messenger<>::RemoveListener("E", a, &Probe::On));
  EXPECT_EQ(MessengerInternal::ListenerCount("E"), 0);
  EXPECT_EQ(Broadcast(), "");
  Messenger<int>::AddListener("E", a, &Probe::OnInt);  // the dropped entry took its signature with it
  Messenger<int>::Broadcast("E", 3);
  EXPECT_EQ(journal.back(), "a:3");

  Messenger<>::AddListener("F", &FreeListener);
  EXPECT_EQ(Broadcast("F"), "free");
  Messenger<>::RemoveAllListener();
  EXPECT_EQ(MessengerInternal::ListenerCount("E") + MessengerInternal::ListenerCount("F"), 0);
  EXPECT_EQ(Broadcast("F"), "");
}

TEST_F(MessengerTest, MismatchesAndOwnerlessListenersAreRefusedWithAnError) {
  Probe* a = Make("a");
  // The bare string goes through the run-time check; the typed name would not compile.
  constexpr std::string_view kMoney = GameEvent::EVENT_MONEY_CHANGED.name;
  // These two additions fix the signatures: the money event takes a float and "K" takes a Kind.
  // Every case below conflicts with one of them or lacks an owner.
  Messenger<float>::AddListener(GameEvent::EVENT_MONEY_CHANGED, a, &Probe::OnFloat);
  Messenger<Kind>::AddListener("K", a, &Probe::OnKind);
  tb::LogCapture log;
  struct Case {
    const char* what;
    std::function<bool()> act;  // false when refused
  };
  const std::vector<Case> cases{
      {"add of another type", [&] { return Messenger<int>::AddListener(kMoney, a, &Probe::OnInt); }},
      {"add without arguments", [&] { return Messenger<>::AddListener(kMoney, a, &Probe::On); }},
      {"add of a value-returning form", [&] { return Messenger<int>::AddListener("K", a, &Probe::Answer); }},
      {"remove of another type", [&] { return Messenger<int>::RemoveListener(kMoney, a, &Probe::OnInt); }},
      {"add without an owner",
       [&] {
         Probe* none = nullptr;
         return Messenger<float>::AddListener(kMoney, none, &Probe::OnFloat);
       }},
      {"broadcast of a double",
       [&] {
         Messenger<double>::Broadcast(kMoney, 5.0);
         // The broadcast gives no result to test, so a journal entry serves as the sign that it
         // was accepted.
         return !journal.empty();
       }},
      {"broadcast of the enum's underlying type",
       [&] {
         Messenger<int>::Broadcast("K", 1);
         return !journal.empty();
       }},
  };
  for (const Case& c : cases) {
    log.Clear();
    journal.clear();
    EXPECT_FALSE(c.act()) << c.what;
    // Exactly one error per refusal, so neither silence nor duplicate reports pass.
    EXPECT_EQ(log.Count(tb::LogLevel::Error, "Messenger"), 1) << c.what;
    EXPECT_TRUE(journal.empty()) << c.what;
  }
  // Still the one listener from the start: no refused call altered the chain.
  EXPECT_EQ(MessengerInternal::ListenerCount(GameEvent::EVENT_MONEY_CHANGED), 1);
  // The class parameter makes a double literal a float.
  Messenger<float>::Broadcast(GameEvent::EVENT_MONEY_CHANGED, 5.0);
  Messenger<Kind>::Broadcast("K", Kind::A);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:5", "a:kind"}));
}

// Turns "does this call compile" into a boolean. It works only if the messenger rejects a wrong
// name type in its declaration; an error raised inside the function body would stop the build
// instead of giving false.
template <class M, class... A>
concept Broadcastable = requires(A... a) {
  M::Broadcast(a...);
};
// The same test for adding a listener, with a Probe as the owner.
template <class M, class N, class H>
concept Listenable = requires(N n, Probe* p, H h) {
  M::AddListener(n, p, h);
};
using MoneyName = decltype(GameEvent::EVENT_MONEY_CHANGED);

TEST_F(MessengerTest, TypedNamesAreCheckedByTheCompiler) {
  static_assert(Broadcastable<Messenger<float>, MoneyName, float>);
  static_assert(Broadcastable<Messenger<float>, MoneyName, double>, "the class parameter converts the argument");
  static_assert(!Broadcastable<Messenger<int>, MoneyName, int>);
  static_assert(!Broadcastable<Messenger<>, MoneyName>);
  // The messenger's own parameter must match the name's type exactly. Only the arguments may
  // convert, as in the double passed to Messenger<float> above.
  static_assert(!Broadcastable<Messenger<double>, MoneyName, double>);
  static_assert(Listenable<Messenger<float>, MoneyName, void (Probe::*)(float)>);
  static_assert(!Listenable<Messenger<int>, MoneyName, void (Probe::*)(int)>);
  static_assert(Broadcastable<Messenger<int>, std::string_view, int>, "a bare string is checked at run time");

  Probe* a = Make("a");
  Messenger<float>::AddListener(GameEvent::EVENT_MONEY_CHANGED, a, &Probe::OnFloat);
  Messenger<float>::Broadcast(GameEvent::EVENT_MONEY_CHANGED, 12);
  // A typed name and its bare string lead to the same listeners, so both calls reach a.
  Messenger<float>::Broadcast("EVENT_MONEY_CHANGED", 13);  // the same chain
  EXPECT_EQ(journal, (std::vector<std::string>{"a:12", "a:13"}));
  EXPECT_TRUE(Messenger<float>::RemoveListener(GameEvent::EVENT_MONEY_CHANGED, a, &Probe::OnFloat));
  EXPECT_EQ(MessengerInternal::ListenerCount(GameEvent::EVENT_MONEY_CHANGED), 0);
}

TEST_F(MessengerTest, ValueReturningBroadcastHandsOnEachResultAtOnce) {
  for (const char* label : {"x", "yy", "zzz"}) Messenger<int>::AddListener("Q", Make(label), &Probe::Answer);
  // The callback gets each result right after its listener returns, which makes the journal
  // alternate: "x", 11, "yy", 12, "zzz", 13. Collecting the results first would put all labels
  // ahead of the numbers.
  Messenger<int>::Broadcast<int>("Q", 10, [](int r) { journal.push_back(std::to_string(r)); });
  EXPECT_EQ(journal, (std::vector<std::string>{"x", "11", "yy", "12", "zzz", "13"}));
  journal.clear();
  // With no listeners there are no results, so the callback does not run.
  Messenger<int>::Broadcast<int>("Nobody", 10, [](int) { journal.push_back("called"); });
  EXPECT_TRUE(journal.empty());
}

TEST_F(MessengerTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  Probe* a = Make("a");
  Probe* b = Make("b");
  // The throwing listener is added first, so b's entry proves that the broadcast went on after the
  // exception.
  Messenger<>::AddListener("E", a, &Probe::Throw);
  Add(b);
  tb::LogCapture log;
  EXPECT_EQ(Broadcast(), "b");
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "boom"));
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "exception in a/")) << "names the listener's owner";
}

}  // namespace

namespace {

// Listens while enabled, through the set the engine drops at OnDisable.
class EnabledListener : public tb::Component {
 public:
  int heard = 0;
  void Heard() { ++heard; }
  void OnEnable() override {
    // Runs at every enable. The set returned by whileEnabled() must be emptied at disable, or each
    // new enable would add one more listener.
    Messenger<>::Subscribe(whileEnabled(), Messenger<>::Name("E"), this, &EnabledListener::Heard);
  }
};

// Follows the listener count through the whole cycle: 1 after creation, 0 when disabled, 1 when
// enabled again and 0 once destroyed. No explicit removal is called at any point.
TEST_F(MessengerTest, ASubscribedListenerGoesWithItsOwnersDisableAndDestroyAndComesBackAtEnable) {
  EnabledListener* l = tb::SceneObject::Create("l")->AddComponent<EnabledListener>();
  EXPECT_EQ(MessengerInternal::ListenerCount("E"), 1);
  l->set_enabled(false);
  EXPECT_EQ(MessengerInternal::ListenerCount("E"), 0);
  l->set_enabled(true);
  EXPECT_EQ(MessengerInternal::ListenerCount("E"), 1) << "one listener, not two";
  Messenger<>::Broadcast("E");
  EXPECT_EQ(l->heard, 1);
  tb::DestroyImmediate(l->object());
  EXPECT_EQ(MessengerInternal::ListenerCount("E"), 0);
}

}  // namespace
