// A long scrolling list that keeps row objects only for the items in view.
// It sits on a ScrollView (its own object's unless set); rows are laid out
// in the scroll view's content from the top (or left) edge with padding and
// spacing, and the content is sized to hold every item. Whenever the view
// moves, rows that left it go back to their template's pool (deactivated)
// and the row provider is asked for each item that came into view; the
// provider takes a row with TakeRow(templateName) and fills it in. Row
// templates are objects (usually inactive children of the content) named
// after the template; a row's size along the list is its rectangle's, learnt
// when it is first shown (until then the first template's size counts).
// The provider is bound to an owner and is not called once it is destroyed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ListViewRow.h"
#include "engine/ui/ScrollView.h"

namespace tb {

class RecyclingListView : public Component {
 public:
  enum class Arrangement { TopToBottom = 0, LeftToRight = 1 };
  using RowProvider = std::function<ListViewRow*(RecyclingListView& list, int itemIndex)>;

  Handle<ScrollView> scrollView;
  std::vector<Handle<SceneObject>> rowTemplates;
  Arrangement arrangement = Arrangement::TopToBottom;
  float spacing = 0;
  float paddingStart = 0;
  float paddingEnd = 0;

  // Starts over with `itemCount` items, scrolled to the start.
  void Setup(int itemCount, Object* owner, RowProvider provider);
  // Changes the count; rows past the end go back to their pools.
  void SetItemCount(int itemCount, bool resetPosition = false);
  int itemCount() const { return count_; }

  // For the provider: a row from the template's pool, or a new one. Null
  // (and an error) for an unknown template name.
  ListViewRow* TakeRow(std::string_view templateName);

  // Asks the provider again for every shown item.
  void RefreshShownRows();
  void RefreshRow(int itemIndex);
  // Scrolls so that the item starts `offset` below (right of) the view's start.
  void ScrollToItem(int itemIndex, float offset = 0);

  int shownRowCount() const { return static_cast<int>(shown_.size()); }
  ListViewRow* ShownRow(int itemIndex) const;
  // Row objects made so far (shown and pooled).
  int createdRowCount() const { return created_; }

  void Awake() override;
  void LateUpdate() override;

  static void Describe(Fields<RecyclingListView>& f);

 private:
  struct Pool {
    std::string name;
    Handle<SceneObject> source;
    std::vector<Handle<ListViewRow>> free;
  };

  ScrollView* View() const;
  int Axis() const { return arrangement == Arrangement::TopToBottom ? 1 : 0; }
  float DefaultSize() const;
  // Start of each item from the content's leading edge, and the total length.
  std::vector<float> Starts(float& total) const;
  void Recycle(int itemIndex);
  void RecycleAll();
  void Layout();
  void Place(ListViewRow& row, float start) const;

  std::vector<Pool> pools_;
  std::map<int, Handle<ListViewRow>> shown_;
  std::vector<float> sizes_;
  RowProvider provider_;
  Handle<Object> owner_;
  bool owned_ = false;
  bool ready_ = false;
  int count_ = 0;
  int created_ = 0;
  Vec3 last_content_{0, 0, 0};
  Vec2 last_view_{0, 0};
};

}  // namespace tb
