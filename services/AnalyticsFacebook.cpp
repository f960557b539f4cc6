#include "services/AnalyticsFacebook.h"

AnalyticsFacebook& AnalyticsFacebook::Instance() {
  static AnalyticsFacebook instance;
  return instance;
}
