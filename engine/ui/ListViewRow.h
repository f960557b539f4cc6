// One row object of a RecyclingListView, made from a named row template and
// reused for other items as the list scrolls. The list sets the item index
// and template name; `initialized` is the owner's: it starts false for a new
// row object and stays as the owner leaves it across reuses (for one-time
// set-up such as hooking the row's button).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tb {

class RecyclingListView;

class ListViewRow : public Component {
 public:
  int itemIndex() const { return item_index_; }  // -1 while not shown
  const std::string& templateName() const { return template_name_; }
  RecyclingListView* listView() const;

  bool initialized = false;

 private:
  friend class RecyclingListView;
  int item_index_ = -1;
  std::string template_name_;
  Handle<RecyclingListView> list_;
};

}  // namespace tb
