// The rest pose of a list of bones, recorded once by the character drivers
// and put back before some animations. Recording stops at the first missing
// bone, so only the bones before it are restored.
#pragma once

#include <vector>

#include "engine/core/Transform.h"

class QZBoneRestPose {
 public:
  void Record(const std::vector<tb::Handle<tb::Transform>>& bones) {
    _bones.clear();
    _oriLocalPos.clear();
    _oriLocalRotation.clear();
    _oriLocalScale.clear();
    for (const auto& h : bones) {
      tb::Transform* b = h.Get();
      if (!b) break;
      _bones.emplace_back(b);
      _oriLocalPos.push_back(b->localPosition());
      _oriLocalRotation.push_back(b->localRotation());
      _oriLocalScale.push_back(b->localScale());
    }
  }
  void Restore() const {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
      tb::Transform* b = _bones[i].Get();
      if (!b) continue;
      b->set_localPosition(_oriLocalPos[i]);
      b->set_localRotation(_oriLocalRotation[i]);
      b->set_localScale(_oriLocalScale[i]);
    }
  }
  int count() const { return static_cast<int>(_bones.size()); }

 private:
  std::vector<tb::Handle<tb::Transform>> _bones;
  std::vector<tb::Vec3> _oriLocalPos;
  std::vector<tb::Quat> _oriLocalRotation;
  std::vector<tb::Vec3> _oriLocalScale;
};
