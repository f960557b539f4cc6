/*
 * Lays out a list inside a scroll view's content and binds row objects only to items that overlap
 * the view. Layout does the main work: it gets item positions from Starts, recycles rows that left
 * the view, asks the provider for missing ones and corrects sizes_ with what they measure. The
 * provider gets rows from TakeRow, which draws on the pools that Recycle refills. Setup has to
 * come first, because Layout and LateUpdate return while ready_ is false. sizes_ holds count_
 * entries, and shown_ maps item indices to rows.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace tb {

REGISTER_COMPONENT(RecyclingListView);

void RecyclingListView::Describe(Fields<RecyclingListView>& f) {
  f.Add("scrollView", &RecyclingListView::scrollView)
      .Add("rowTemplates", &RecyclingListView::rowTemplates)
      .Add("arrangement", &RecyclingListView::arrangement)
      .Add("spacing", &RecyclingListView::spacing)
      .Add("paddingStart", &RecyclingListView::paddingStart)
      .Add("paddingEnd", &RecyclingListView::paddingEnd);
}

void RecyclingListView::Awake() {
  for (const Handle<SceneObject>& t : rowTemplates)
    if (SceneObject* o = t.Get()) o->SetActive(false);
}

ScrollView* RecyclingListView::View() const {
  if (ScrollView* s = scrollView.Get()) return s;
  return GetComponent<ScrollView>();
}

// The first template with a rectangle decides, with a floor of 1; without one the guess is 100.
float RecyclingListView::DefaultSize() const {
  for (const Handle<SceneObject>& t : rowTemplates)
    if (const auto* rt = t ? ComponentCasts::Cast<RectTransform>(t->transform()) : nullptr)
      return std::max(1.0f, rt->rect().size()[Axis()]);
  return 100;
}

void RecyclingListView::Setup(int itemCount, Object* owner, RowProvider provider) {
  Awake();  // templates set from code are hidden too
  provider_ = std::move(provider);
  owner_ = owner;
  // Tells a list set up without an owner from one whose owner has been destroyed: both have a null
  // owner_, but only the second stops the provider calls.
  owned_ = owner != nullptr;
  ready_ = true;
  RecycleAll();
  // Sizes learnt for the old items must go, since resize in SetItemCount gives the default size
  // only to entries it adds.
  count_ = 0;
  sizes_.clear();
  SetItemCount(itemCount, true);
}

void RecyclingListView::SetItemCount(int itemCount, bool resetPosition) {
  count_ = std::max(0, itemCount);
  sizes_.resize(count_, DefaultSize());
  // Indices are collected first because Recycle erases from shown_, which would invalidate the
  // iterator of the loop.
  std::vector<int> gone;
  for (const auto& [index, row] : shown_)
    if (index >= count_) gone.push_back(index);
  for (int index : gone) Recycle(index);
  // Gives the content its new length before the position is reset, as the normalised position is
  // worked out from the content's bounds. The second Layout then fills the view at the new
  // position.
  Layout();
  if (resetPosition)
    if (ScrollView* s = View()) {
      if (Axis() == 1)
        s->set_verticalNormalizedPosition(1);
      else
        s->set_horizontalNormalizedPosition(0);
    }
  Layout();
}

// Pools are made on the first request for a template name. A pooled row is reused if one is still
// alive, otherwise the template is cloned under the content.
ListViewRow* RecyclingListView::TakeRow(std::string_view templateName) {
  auto pool = std::find_if(pools_.begin(), pools_.end(), [&](const Pool& p) { return p.name == templateName; });
  if (pool == pools_.end()) {
    auto t = std::find_if(rowTemplates.begin(), rowTemplates.end(),
                          [&](const Handle<SceneObject>& h) { return h && h->name() == templateName; });
    if (t == rowTemplates.end()) {
      LogError("list view " + DebugName() + ": no row template \"" + std::string(templateName) + "\"");
      return nullptr;
    }
    pools_.push_back({std::string(templateName), *t, {}});
    pool = pools_.end() - 1;
  }
  while (!pool->free.empty()) {
    Handle<ListViewRow> row = pool->free.back();
    pool->free.pop_back();
    // A pooled row may have been destroyed meanwhile; its handle is dropped and the next one
    // tried.
    if (row) {
      row->object()->SetActive(true);
      return row.Get();
    }
  }
  SceneObject* source = pool->source.Get();
  ScrollView* view = View();
  RectTransform* content = view ? view->content.Get() : nullptr;
  if (!source || !content) {
    LogError("list view " + DebugName() + ": template \"" + std::string(templateName) + "\" or content is missing");
    return nullptr;
  }
  SceneObject* clone = Engine::Current().Instantiate(*source, content->object());
  ListViewRow* row = clone->GetComponent<ListViewRow>();
  if (!row) row = clone->AddComponent<ListViewRow>();
  // Recycle finds the pool to return the row to by this name.
  row->template_name_ = std::string(templateName);
  row->list_ = this;
  ++created_;
  clone->SetActive(true);
  return row;
}

void RecyclingListView::Recycle(int itemIndex) {
  auto it = shown_.find(itemIndex);
  if (it == shown_.end()) return;
  // Copied before the erase, which ends the life of the map entry.
  Handle<ListViewRow> row = it->second;
  shown_.erase(it);
  if (!row) return;
  row->item_index_ = -1;
  row->object()->SetActive(false);
  for (Pool& p : pools_)
    if (p.name == row->template_name_) p.free.push_back(row);
}

void RecyclingListView::RecycleAll() {
  while (!shown_.empty()) Recycle(shown_.begin()->first);
}

// With paddings of 10, spacing 5 and sizes 20 and 30, the starts are 10 and 35 and the total is
// 75; no spacing follows the last item.
std::vector<float> RecyclingListView::Starts(float& total) const {
  std::vector<float> starts(count_);
  float at = paddingStart;
  for (int i = 0; i < count_; ++i) {
    starts[i] = at;
    at += sizes_[i] + (i + 1 < count_ ? spacing : 0.0f);
  }
  total = at + paddingEnd;
  return starts;
}

void RecyclingListView::Place(ListViewRow& row, float start) const {
  auto* rt = ComponentCasts::Cast<RectTransform>(row.transform());
  if (!rt) return;
  const int axis = Axis();
  Vec2 lo = rt->anchorMin(), hi = rt->anchorMax();
  // Equal anchors also make the row's size along the list its own sizeDelta, independent of the
  // content's length.
  lo[axis] = hi[axis] = axis == 1 ? 1.0f : 0.0f;  // the content's top or left edge
  if (lo != rt->anchorMin()) rt->set_anchorMin(lo);
  if (hi != rt->anchorMax()) rt->set_anchorMax(hi);
  Vec2 pos = rt->anchoredPosition();
  const float size = rt->rect().size()[axis];
  // Converts the leading edge to a pivot position. A vertical row of size 40 with pivot 0.5 and
  // start 100 lands at -100 - 20 = -120, as y grows upwards.
  pos[axis] = axis == 1 ? -start - (1 - rt->pivot().y) * size : start + rt->pivot().x * size;
  rt->set_anchoredPosition(pos);
}

void RecyclingListView::Layout() {
  ScrollView* view = View();
  RectTransform* content = view ? view->content.Get() : nullptr;
  const RectTransform* viewport = view ? view->viewRect() : nullptr;
  if (!ready_ || !content || !viewport) return;
  const int axis = Axis();
  // Rows learn their size when shown; a change moves everything after it,
  // so lay out again (a few passes settle any mix of sizes in view).
  for (int pass = 0; pass < 4; ++pass) {
    float total = 0;
    const std::vector<float> starts = Starts(total);
    if (content->rect().size()[axis] != total)
      content->SetSizeKeepingAnchors(static_cast<RectTransform::Axis>(axis), total);

    // The view's extent as distances from the content's leading edge.
    const Rect c = content->rect();
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (const Vec3& w : viewport->worldCorners()) {
      const Vec2 p(content->InverseTransformPoint(w));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    // With the content's top at 0 and the view spanning y from -500 to -200, the visible stretch
    // is 200 to 500.
    const float from = axis == 1 ? c.yMax() - hi.y : lo.x - c.xMin();
    const float to = axis == 1 ? c.yMax() - lo.y : hi.x - c.xMin();
    // Finds the last item starting at or before the view's edge. For starts 0, 50, 100 and from =
    // 60, upper_bound gives 2, so first is 1; before the first item it is -1, which the loop
    // raises to 0.
    const int first = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), from) - starts.begin()) - 1;

    std::vector<int> visible;
    for (int i = std::max(first, 0); i < count_ && starts[i] < to; ++i)
      if (starts[i] + sizes_[i] > from) visible.push_back(i);

    std::vector<int> gone;
    // Indices in visible ascend, as binary_search needs. Entries whose row was destroyed are
    // dropped too, so that the provider is asked for them again.
    for (const auto& [index, row] : shown_)
      if (!row || !std::binary_search(visible.begin(), visible.end(), index)) gone.push_back(index);
    for (int index : gone) Recycle(index);

    bool resized = false;
    for (int index : visible) {
      // Rows already shown are neither asked for nor measured again, so a row that changes its
      // size in place needs RefreshRow.
      if (shown_.count(index)) continue;
      if (!provider_ || (owned_ && !owner_)) break;
      ListViewRow* row = nullptr;
      Guarded(DebugName() + " row provider", [&] { row = provider_(*this, index); });
      if (!row || !row->alive()) continue;  // no row for this item
      row->item_index_ = index;
      shown_[index] = row;
      // Placing comes before measuring, because collapsing the anchors can change the size of a
      // row that was stretched.
      Place(*row, starts[index]);
      if (const auto* rt = ComponentCasts::Cast<RectTransform>(row->transform())) {
        const float size = rt->rect().size()[axis];
        if (size != sizes_[index]) {
          sizes_[index] = size;
          resized = true;
        }
      }
    }
    // Once a pass finds no new size, starts is final, and rows kept from earlier passes move to
    // their places.
    if (!resized) {
      for (const auto& [index, row] : shown_)
        if (row) Place(*row.Get(), starts[index]);
      break;
    }
  }
  last_content_ = content->position();
  last_view_ = viewport->rect().size();
}

void RecyclingListView::LateUpdate() {
  ScrollView* view = View();
  const RectTransform* content = view ? view->content.Get() : nullptr;
  const RectTransform* viewport = view ? view->viewRect() : nullptr;
  if (!ready_ || !content || !viewport) return;
  // Changes to spacing, padding or arrangement are not noticed here and wait for the next Layout.
  if (content->position() != last_content_ || viewport->rect().size() != last_view_) Layout();
}

void RecyclingListView::RefreshShownRows() {
  // Emptying shown_ is what makes Layout call the provider again.
  RecycleAll();
  Layout();
}

void RecyclingListView::RefreshRow(int itemIndex) {
  Recycle(itemIndex);
  Layout();
}

void RecyclingListView::ScrollToItem(int itemIndex, float offset) {
  ScrollView* view = View();
  RectTransform* content = view ? view->content.Get() : nullptr;
  const RectTransform* viewport = view ? view->viewRect() : nullptr;
  if (!content || !viewport || itemIndex < 0 || itemIndex >= count_) return;
  float total = 0;
  const std::vector<float> starts = Starts(total);
  const Rect c = content->rect();
  const int axis = Axis();
  const Vec3 top_left_world = viewport->TransformPoint(Vec3(viewport->rect().xMin(), viewport->rect().yMax(), 0));
  const Vec2 p(content->InverseTransformPoint(top_left_world));
  const float from = axis == 1 ? c.yMax() - p.y : p.x - c.xMin();
  // With a start of 300, offset 20 and the view at 100, the shift is 180: the content moves up by
  // 180 and the item ends 20 below the view's top. Items never shown count with the default size,
  // so a far target is an estimate.
  const float shift = starts[itemIndex] - offset - from;
  content->set_position(content->position() +
                        content->TransformVector(axis == 1 ? Vec3(0, shift, 0) : Vec3(-shift, 0, 0)));
  // Clamped views keep the content covering the view.
  if (axis == 1)
    view->set_verticalNormalizedPosition(view->verticalNormalizedPosition());
  else
    view->set_horizontalNormalizedPosition(view->horizontalNormalizedPosition());
  Layout();
}

// Null for an item out of view and for a row that has been destroyed.
ListViewRow* RecyclingListView::ShownRow(int itemIndex) const {
  auto it = shown_.find(itemIndex);
  return it == shown_.end() ? nullptr : it->second.Get();
}

}  // namespace tb
