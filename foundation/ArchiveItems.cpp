/*
 * Holds the player's balances and completed figures and sets their order in the save file. The
 * current figure is kept as an index into _RetainedBlock, not as a type, so positions matter:
 * AddBlock only appends, and loading keeps the saved order. A field added to _OnSave before the
 * reserved values needs its read at the same place in _OnLoad.
 */
#include "foundation/ArchiveItems.h"

#include <cmath>

// NaN already fails value > 0; the isfinite test is what stops positive infinity.
void ArchiveItems::SetMoney(float value) { _money = std::isfinite(value) && value > 0.0f ? value : 0.0f; }

void ArchiveItems::AddBlock(QZBlockType block) {
  if (_FindRetainedBlock(block) < 0) _RetainedBlock.push_back(block);
}

int ArchiveItems::_FindRetainedBlock(QZBlockType block) const {
  for (std::size_t i = 0; i < _RetainedBlock.size(); ++i) {
    if (_RetainedBlock[i] == block) return static_cast<int>(i);
  }
  return -1;
}

ArchiveItems::QZBlockType ArchiveItems::GetRetainedBlock(int index) const {
  // Also covers a loaded _CurrentBlock, which is not range-checked: with 3 figures, an index of 3
  // or -1 gives None.
  if (index < 0 || index >= GetRetainedBlockCount()) return QZBlockType::None;
  return _RetainedBlock[static_cast<std::size_t>(index)];
}

void ArchiveItems::SetCurrentBlock(QZBlockType block) {
  int index = _FindRetainedBlock(block);
  if (index >= 0) _CurrentBlock = index;
}

void ArchiveItems::_OnClear() {
  _money = 0.0f;
  _gem = 0;
  _videoTicket = 0;
  BoosterAutoTap = 0;
  BoosterSpeedUp = 0;
  _RetainedBlock.clear();
  UpgradeLevelIncome = 1;
}

bool ArchiveItems::_OnLoad(tb::BinaryReader& reader) {
  // Steps over the two zero bytes that _OnSave writes first.
  if (!reader.Skip(2)) return false;
  float money = 0.0f;
  std::int32_t gem = 0, ticket = 0;
  if (!_ReadNarrowedFloat(reader, money)) return false;
  SetMoney(money);
  if (!reader.ReadInt32(gem)) return false;
  // Loaded balances go through the setters, so a stored -5 becomes 0.
  SetGem(gem);
  if (!reader.ReadInt32(ticket)) return false;
  SetVideoTicket(ticket);
  if (!reader.ReadInt32(_CurrentBlock)) return false;
  bool listRead = _ReadEntries(reader, [&] {
    std::int32_t type = 0;
    if (!reader.ReadInt32(type)) return false;
    // Pushed directly, not through AddBlock: dropping a repeated figure would shift later ones
    // away from the index in _CurrentBlock.
    _RetainedBlock.push_back(static_cast<QZBlockType>(type));
    return true;
  });
  if (!listRead) return false;
  return reader.ReadInt32(UpgradeLevelIncome) && reader.ReadInt32(BoosterAutoTap) && reader.ReadInt32(BoosterSpeedUp);
}

bool ArchiveItems::_OnSave(tb::BinaryWriter& writer) {
  writer.WriteUInt8(0);
  writer.WriteUInt8(0);
  writer.WriteFloat64(_money);
  writer.WriteInt32(_gem);
  writer.WriteInt32(_videoTicket);
  writer.WriteInt32(_CurrentBlock);
  writer.WriteInt32(static_cast<std::int32_t>(_RetainedBlock.size()));
  for (QZBlockType type : _RetainedBlock) writer.WriteInt32(static_cast<std::int32_t>(type));
  writer.WriteInt32(UpgradeLevelIncome);
  writer.WriteInt32(BoosterAutoTap);
  writer.WriteInt32(BoosterSpeedUp);
  for (std::int32_t reserved : {reserved1, reserved2, reserved3, reserved4, reserved5}) writer.WriteInt32(reserved);
  return true;
}
