// A task that adds nothing to the base: it passes through the camera,
// prepare and start phases and then waits. Levels use it until they carry a
// task of their own.
#pragma once

#include "level/QZTaskBase.h"

class QZTaskSample : public QZTaskBase {
 public:
  static void Describe(tb::Fields<QZTaskSample>& f) { f.Inherit<QZTaskBase>(); }
};
