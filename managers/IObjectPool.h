// The hooks of every pooled class. Only ObjectPoolManager calls them: on
// hand-out (ObjectPopuped), on an accepted return (ObjectReturned, before the
// object is parked) and first on every return (IsObjectUsing: true refuses it).
#pragma once

class IObjectPool {
 public:
  virtual ~IObjectPool() = default;
  virtual void ObjectPopuped() {}
  virtual void ObjectReturned() {}
  virtual bool IsObjectUsing() { return false; }
};
