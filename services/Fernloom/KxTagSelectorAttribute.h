// Editor hint: the text field is picked from the object tags.
#pragma once

struct KxTagSelectorAttribute {
  bool UseDefaultTagFieldDrawer = false;
};
