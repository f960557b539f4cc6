/*
 * Gathers the enabled providers in Awake, so Init must come later to start them. Events and
 * consent go to each provider whose handle still resolves, whether or not Init has run.
 */
#include "services/Fernloom/MmpManager.h"

#include "engine/core/SceneObject.h"
#include "services/Fernloom/KXManager.h"

REGISTER_COMPONENT(MmpManager);

void MmpManager::Awake() {
  MmpManagerBase::Awake();
  const KXManager* root = kxManager();
  if (root && root->kxConfig && root->kxConfig->MmpTenjin && tenjinManager.Get())
    _mmps.emplace_back(tenjinManager.Get());
}

void MmpManager::Init() {
  for (const tb::Handle<MmpBaseManager>& h : _mmps) {
    MmpBaseManager* mmp = h.Get();
    if (!mmp) continue;
    mmp->object()->SetActive(true);
    mmp->Init();
  }
  // Set before the actions run, so one that asks IsInit gets true.
  _isInit = true;
  std::vector<tb::Callback<>> actions;
  // Emptied first, so an action that adds another does not grow the vector being walked.
  actions.swap(_onMmpsInit);
  for (const tb::Callback<>& a : actions) a();
}

void MmpManager::SendEvent(const std::string& eventName) {
  for (const tb::Handle<MmpBaseManager>& h : _mmps)
    if (MmpBaseManager* mmp = h.Get()) mmp->SendEvent(eventName);
}

void MmpManager::SetConsent(bool consent) {
  for (const tb::Handle<MmpBaseManager>& h : _mmps)
    if (MmpBaseManager* mmp = h.Get()) mmp->SetConsent(consent);
}

TenjinData MmpManager::tenjinData() const {
  const TenjinManager* tenjin = tenjinManager.Get();
  return tenjin ? tenjin->tenjinData : TenjinData{};
}
