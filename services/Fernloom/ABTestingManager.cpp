/*
 * Draws one sample for the player, stores it and answers membership questions from it.
 * GetPlayerSample() is the path the answers go through: its first call draws if nothing is stored,
 * reads the store back, lets a test build's forced sample take over, and caches the result in
 * _sample. IsPlayerSample() keeps a second cache per name, so a later SetSample() changes the
 * store but not the answers already given in this run.
 */
#include "services/Fernloom/ABTestingManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "foundation/RandomGenerator.h"
#include "services/Fernloom/ADataManager.h"
#include "services/Fernloom/KXConfig.h"
#include "services/Fernloom/KXDataManager.h"
#include "services/Fernloom/KXManager.h"

REGISTER_COMPONENT(ABTestingManager);

namespace {

std::string Trim(const std::string& s) {
  const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  auto first = std::find_if_not(s.begin(), s.end(), space);
  auto last = std::find_if_not(s.rbegin(), s.rend(), space).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

const KXConfig& ABTestingManager::config() const {
  // The method returns a reference, so the fallback has to outlive the call.
  static const KXConfig defaults;
  const KXManager* root = kxManager();
  return root && root->kxConfig ? *root->kxConfig : defaults;
}

void ABTestingManager::Start() {
  if (config().ABDebugLog) tb::LogInfo("[AB Testing] : " + GetPlayerSample());
}

std::string ABTestingManager::ConvertSample(const std::string& sample, bool allVersion) const {
  return allVersion ? Trim(sample) : std::to_string(config().ABVersion) + "-" + Trim(sample);
}

std::vector<std::string> ABTestingManager::GetABSamples() const {
  std::vector<std::string> out;
  if (config().ABSamples.empty()) return out;
  // Control takes a share like any variant: two variants give three samples and a GetABPercent()
  // of one third.
  out.push_back(ConvertSample("control", false));
  for (const std::string& s : config().ABSamples) out.push_back(ConvertSample(s, false));
  return out;
}

float ABTestingManager::GetABPercent() const {
  const std::size_t n = GetABSamples().size();
  return n == 0 ? 0.0f : 1.0f / static_cast<float>(n);
}

std::string ABTestingManager::ChooseSample(const std::vector<std::string>& samples, float r) {
  // Written as a negated comparison so that NaN also takes this branch and never reaches the
  // integer cast below.
  if (samples.empty() || !(r >= 0.0f)) return samples.empty() ? "" : samples.front();
  const double n = static_cast<double>(samples.size());
  // With three samples, r = 0.5 gives floor(1.5) = 1, while r = 1 gives 3 and is capped to index
  // 2.
  const std::size_t index = static_cast<std::size_t>(std::min(std::floor(static_cast<double>(r) * n), n - 1));
  return samples[index];
}

void ABTestingManager::GenerateSample() {
  if (IsSample()) return;
  SetSample(ChooseSample(GetABSamples(), RandomGenerator::Instance().Value01()));
}

void ABTestingManager::SetSample(const std::optional<std::string>& sample) {
  if (sample)
    ADataManager::SetString(KXDataManager::AB_PLAYER_SAMPLE, *sample);
  else if (IsSample())
    ADataManager::DeleteKey(KXDataManager::AB_PLAYER_SAMPLE);
}

std::string ABTestingManager::GetSample() const { return ADataManager::GetString(KXDataManager::AB_PLAYER_SAMPLE, ""); }

bool ABTestingManager::IsSample() const { return ADataManager::HasKey(KXDataManager::AB_PLAYER_SAMPLE); }

std::string ABTestingManager::GetPlayerSample() {
  if (_sample) return *_sample;
  GenerateSample();
  _sample = GetSample();
  // The forced sample lives in memory only; the drawn one stays in the store.
  if (KXManager::IsTestBuild() && !config().ABForcedSample.empty())
    _sample = ConvertSample(config().ABForcedSample, false);
  return *_sample;
}

bool ABTestingManager::IsPlayerSample(const std::string& name) {
  auto it = _results.find(name);
  if (it != _results.end()) return it->second;
  const bool answer = GetPlayerSample() == ConvertSample(name, false);
  _results[name] = answer;
  return answer;
}

bool ABTestingManager::IsPlayerSampleContains(const std::string& name) {
  const std::string sample = GetPlayerSample();
  // A sample stored under another ABVersion fails the prefix test: "1-blue" no longer matches once
  // the version is 2.
  const std::string prefix = std::to_string(config().ABVersion) + "-";
  return sample.starts_with(prefix) && sample.find(name) != std::string::npos;
}
