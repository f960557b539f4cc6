// The editor's store of custom debug values; the running game neither reads
// nor writes it.
#pragma once

#include <map>
#include <string>

class KXEditorUtils {
 public:
  static std::map<std::string, std::string>& debugWindowCustomDatas() {
    static std::map<std::string, std::string> datas;
    return datas;
  }
};
