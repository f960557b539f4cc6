/*
 * Registers the row component and resolves its handle to the list.
 */
#include "engine/ui/ListViewRow.h"

#include "engine/ui/RecyclingListView.h"

namespace tb {

REGISTER_COMPONENT(ListViewRow);

RecyclingListView* ListViewRow::listView() const { return list_.Get(); }

}  // namespace tb
