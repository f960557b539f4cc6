/*
 * Records which figures earn and computes the income from their number and the seconds since
 * LastClaimTime; the per-figure times are stored but do not enter the sum. The income is a
 * snapshot: RefreshCurrentGalleryIncome must run before the getters and CanShowClaimNotification
 * can reflect newly earned income. The snapshot is not part of the saved data.
 */
#include "foundation/ArchiveGalleryIncome.h"

#include "foundation/UmbNumberBalancing.h"

ArchiveGalleryIncome::ArchiveGalleryIncome()
    : FileArchiveBase(kSignature, kVersion), LastClaimTime(tb::DateTime::UtcNow()) {}

void ArchiveGalleryIncome::AddGalleryIncomeEarningBlock(QZBlockType block) {
  if (_galleryIncome.Contains(block)) return;
  tb::DateTime now = tb::DateTime::UtcNow();
  // Without this, the first figure would also earn for the time the showroom stood empty.
  if (_galleryIncome.empty()) LastClaimTime = now;
  _galleryIncome.Set(block, now);
}

void ArchiveGalleryIncome::RefreshCurrentGalleryIncome() {
  int count = GetGalleryIncomeBlockCount();
  double seconds = tb::DateTime::SecondsBetween(LastClaimTime, tb::DateTime::UtcNow());
  _totalGalleryIncome = UmbNumberBalancing::GetGalleryIncomeOf(count, seconds);
  _maxGalleryIncome = UmbNumberBalancing::GetGalleryIncomeOf(count, UmbNumberBalancing::GetMaximumGalleryIncomeTime());
}

bool ArchiveGalleryIncome::CanShowClaimNotification() const {
  if (_totalGalleryIncome <= 0.0f) return false;
  // With a positive income at the last refresh, 299 seconds give false and 300 give true.
  return tb::DateTime::SecondsBetween(LastClaimTime, tb::DateTime::UtcNow()) >= kClaimNotificationSeconds;
}

void ArchiveGalleryIncome::GalleryIncomeReset() {
  tb::DateTime now = tb::DateTime::UtcNow();
  _galleryIncome.UpdateValues([&](QZBlockType, tb::DateTime& since) { since = now; });
  LastClaimTime = now;
  // Zeroed so that the getters and the badge do not show the claimed amount until the next
  // refresh.
  _totalGalleryIncome = 0.0f;
  _maxGalleryIncome = 0.0f;
}

// The computed income keeps its values.
void ArchiveGalleryIncome::_OnClear() {
  LastClaimTime = tb::DateTime::UtcNow();
  _galleryIncome.Clear();
}

bool ArchiveGalleryIncome::_OnLoad(tb::BinaryReader& reader) {
  if (!_ReadUtcTime(reader, LastClaimTime)) return false;
  return _ReadEntries(reader, [&] {
    std::int32_t type = 0;
    tb::DateTime since;
    if (!reader.ReadInt32(type) || !_ReadUtcTime(reader, since)) return false;
    _galleryIncome.Set(static_cast<QZBlockType>(type), since);
    return true;
  });
}

bool ArchiveGalleryIncome::_OnSave(tb::BinaryWriter& writer) {
  _WriteUtcTime(writer, LastClaimTime);
  writer.WriteInt32(static_cast<std::int32_t>(_galleryIncome.size()));
  for (const auto& [type, since] : _galleryIncome) {
    writer.WriteInt32(static_cast<std::int32_t>(type));
    _WriteUtcTime(writer, since);
  }
  // _OnLoad ends after the entries and does not read these two.
  writer.WriteInt32(reserved1);
  writer.WriteInt32(reserved2);
  return true;
}
