// How often each tutorial has been shown ("qeldata_t"), so each is shown only
// a limited number of times. The build task and the showroom read and add
// counts and save through ArchiveManager::SaveArchiveTutorial.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/FileArchiveBase.h"

class ArchiveTutorial : public FileArchiveBase {
 public:
  static constexpr std::int32_t kSignature = 0x3210EF21;
  static constexpr std::int32_t kVersion = 1;

  ArchiveTutorial() : FileArchiveBase(kSignature, kVersion) {}

  // By tutorial ID. Getters give 0 for an ID never recorded; adders create the
  // entry at `newCount` or add it to the count.
  int GetTutorialShowCountForTutorialID(int id) const { return _tutorialIDShownCount.Get(id, 0); }
  void AddTutorialShowCountForTutorialID(int id, int newCount) { _tutorialIDShownCount[id] += newCount; }

  static int _GetTutorialIDMerge(int virtualLevelIndex);
  static int _GetTutorialIDDragAndInstall(int virtualLevelIndex);
  int GetTutorialMergeShowCount(int virtualLevelIndex) const;
  void AddTutorialMergeShowCouint(int virtualLevelIndex, int count);
  int GetTutorialDragAndInstallShowCount(int virtualLevelIndex) const;
  void AddTutorialDragAndInstallShowCount(int virtualLevelIndex, int count);

  // By real level index.
  int GetTutorialLevelShownCount(int realLevelIndex) const { return _tutorialLevelShownCount.Get(realLevelIndex, 0); }
  void AddTutorialLevelShownCount(int realLevelIndex, int count) { _tutorialLevelShownCount[realLevelIndex] += count; }

  // By the pair (real level index, tutorial ID).
  int GetTutorialShowCountForTutorialID(int realLevelIndex, int id) const;
  void AddTutorialShowCountForTutorialID(int realLevelIndex, int id, int newCount);
  // "3-1002" for (3, 1002).
  static std::string _ToKeyForTwoInt(int a, int b);

 protected:
  void _OnClear() override;
  bool _OnLoad(tb::BinaryReader& reader) override;
  bool _OnSave(tb::BinaryWriter& writer) override;

 private:
  OrderedSlotMap<std::int32_t, std::int32_t> _tutorialLevelShownCount;
  OrderedSlotMap<std::string, std::int32_t> _tutorialCTAShownCount;
  OrderedSlotMap<std::int32_t, std::int32_t> _tutorialIDShownCount;
  std::int32_t reserved1 = 0, reserved2 = 0, reserved3 = 0;
};
