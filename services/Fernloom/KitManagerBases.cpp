// Registers the kit's manager interfaces, so that a root template without
// one of the managers built above them can still name a do-nothing stand-in.
#include "services/Fernloom/ABTestingManagerBase.h"
#include "services/Fernloom/FBManagerBase.h"
#include "services/Fernloom/I18nManagerBase.h"
#include "services/Fernloom/KXManager.h"
#include "services/Fernloom/MmpManagerBase.h"
#include "services/Fernloom/SettingManagerBase.h"

REGISTER_COMPONENT(ABTestingManagerBase);
REGISTER_COMPONENT(FBManagerBase);
REGISTER_COMPONENT(I18nManagerBase);
REGISTER_COMPONENT(MmpManagerBase);
REGISTER_COMPONENT(SettingManagerBase);

void ABTestingManagerBase::Awake() {
  if (KXManager* root = kxManager()) root->set_abTestingManager(this);
}
void FBManagerBase::Awake() {
  if (KXManager* root = kxManager()) root->set_fbManager(this);
}
void I18nManagerBase::Awake() {
  if (KXManager* root = kxManager()) root->set_i18nManager(this);
}
void MmpManagerBase::Awake() {
  if (KXManager* root = kxManager()) root->set_mmpManager(this);
}
void SettingManagerBase::Awake() {
  if (KXManager* root = kxManager()) root->set_settingManager(this);
}
