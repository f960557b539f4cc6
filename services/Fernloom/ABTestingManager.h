// The kit's A/B manager: draws the player's sample once per installation,
// uniformly over the control group and the configured variants, keeps it in
// the kit's data ("KX_PLAYER_SAMPLE") and answers which sample the player is
// in. Sample names are ABVersion + "-" + the trimmed variant name. A draw
// always lands on a sample when there is one, the top of the range included.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/Fernloom/ABTestingManagerBase.h"

class KXConfig;

class ABTestingManager : public ABTestingManagerBase {
 public:
  void Start() override;

  // The trimmed sample, prefixed with ABVersion + "-" unless allVersion.
  std::string ConvertSample(const std::string& sample, bool allVersion) const;
  // Empty without variants; else the control sample, then each variant's.
  std::vector<std::string> GetABSamples() const;
  float GetABPercent() const;
  // Draws and stores a sample unless one is stored ("" counts as stored).
  void GenerateSample();
  // The sample a draw r in [0, 1] picks: index min(floor(r * n), n - 1); "" for none.
  static std::string ChooseSample(const std::vector<std::string>& samples, float r);
  // Stores the sample; none deletes the stored one.
  void SetSample(const std::optional<std::string>& sample);
  std::string GetSample() const;
  bool IsSample() const;

  // This run's sample: the stored one (drawn first if needed); in test
  // builds a non-empty ABForcedSample stands in for it.
  std::string GetPlayerSample() override;
  // Answers are computed once per run.
  bool IsPlayerSample(const std::string& name);
  bool IsPlayerSampleContains(const std::string& name);

 private:
  const KXConfig& config() const;

  std::map<std::string, bool> _results;
  std::optional<std::string> _sample;
};
