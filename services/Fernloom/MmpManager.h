// The kit's attribution manager: holds the attribution providers (the
// Tenjin manager when the configuration enables it), starts them when the
// ads manager reports the mediation SDK up, then raises OnMmpsInit once, and
// fans events and consent out to them.
#pragma once

#include <string>
#include <vector>

#include "services/Fernloom/MmpManagerBase.h"
#include "services/Fernloom/TenjinManager.h"

class MmpManager : public MmpManagerBase {
 public:
  tb::Handle<TenjinManager> tenjinManager;

  void Awake() override;
  // Activates each provider's object and starts it, then raises OnMmpsInit.
  void Init() override;
  bool IsInit() const override { return _isInit; }
  void SendEvent(const std::string& eventName) override;
  void SetConsent(bool consent);
  // Actions added after the event was raised are not run: callers ask IsInit first.
  void AddOnMmpsInit(tb::Callback<> action) override { _onMmpsInit.push_back(std::move(action)); }
  TenjinData tenjinData() const override;
  std::size_t mmpCount() const { return _mmps.size(); }

  static void Describe(tb::Fields<MmpManager>& f) { f.Add("tenjinManager", &MmpManager::tenjinManager); }

 private:
  std::vector<tb::Handle<MmpBaseManager>> _mmps;
  std::vector<tb::Callback<>> _onMmpsInit;
  bool _isInit = false;
};
