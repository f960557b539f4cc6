/*
 * Passes each typed call to the preference store under the key GetKey() builds, so reads, writes,
 * checks and deletions of one logical key meet at the same entry. DeleteAll() is the exception: it
 * works on the store as a whole, without keys.
 */
#include "services/Fernloom/ADataManager.h"

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"

std::string ADataManager::GetKey(const std::string& key) {
  // Changing the prefix or the version renames every entry, so values stored before are no longer
  // found.
  return std::string(_prefix) + key + std::to_string(_version);
}

bool ADataManager::HasKey(const std::string& key) { return tb::Prefs::Has(GetKey(key)); }
void ADataManager::DeleteKey(const std::string& key) { tb::Prefs::Delete(GetKey(key)); }

void ADataManager::DeleteAll(bool forceDeletion) {
  if (forceDeletion) tb::Prefs::DeleteAll();
}

bool ADataManager::ForceSave() { return tb::Prefs::Save(); }

std::int32_t ADataManager::GetInt(const std::string& key, std::int32_t defaultValue) {
  return tb::Prefs::GetInt(GetKey(key), defaultValue);
}
void ADataManager::SetInt(const std::string& key, std::int32_t value) { tb::Prefs::SetInt(GetKey(key), value); }

// The default travels as 1 or 0 through the same comparison; a stored 2 reads as false.
bool ADataManager::GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
void ADataManager::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

float ADataManager::GetFloat(const std::string& key, float defaultValue) {
  return tb::Prefs::GetFloat(GetKey(key), defaultValue);
}
void ADataManager::SetFloat(const std::string& key, float value) { tb::Prefs::SetFloat(GetKey(key), value); }

std::string ADataManager::GetString(const std::string& key, const std::string& value) {
  return tb::Prefs::GetString(GetKey(key), value);
}
void ADataManager::SetString(const std::string& key, const std::string& value) {
  tb::Prefs::SetString(GetKey(key), value);
}

// Called by ParseInto() for text that is not JSON as well as for JSON of the wrong shape.
void ADataManager::LogUnreadable(const std::string& key) {
  tb::LogWarning("[Fernloom] the stored entry " + GetKey(key) + " is not readable; its default is used");
}
