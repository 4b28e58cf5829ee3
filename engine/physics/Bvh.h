// Dynamic bounding-volume tree over collider boxes: the broad phase that keeps shots and trigger
// tests from looking at every collider. Leaves hold "fat" boxes (the tight box plus a margin and
// the predicted motion), so an object drifting a little each frame leaves the tree untouched.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/physics/Shapes.h"

namespace eng {

class Bvh {
 public:
  // `margin` enlarges every leaf box on each side; `prediction` scales the displacement given to
  // move() to stretch the leaf box in the direction of travel.
  explicit Bvh(float margin = 0.2f, float prediction = 4.0f);

  // Returns a proxy id that stays valid until remove(). Throws std::invalid_argument on an
  // inverted or non-finite box.
  int insert(const Aabb& tight, uint32_t user);
  // Throws std::out_of_range when `proxy` is not a live proxy.
  void remove(int proxy);
  // Updates the proxy for a new tight box. Returns false, doing nothing, while the fat box still
  // holds the tight one and is not much larger than needed; true when the leaf was reinserted.
  bool move(int proxy, const Aabb& tight, Vec3 displacement);

  // Visits every leaf whose fat box the ray enters within max_distance, roughly near to far.
  // visit(uint32_t user, int proxy) returns the new max distance: the hit distance to clip the
  // ray for a closest-hit search, the current one to go on, or a negative value to stop.
  template <class F>
  void ray_query(const Ray& ray, float max_distance, F&& visit) const;
  // Visits every leaf whose fat box overlaps `box`. visit(uint32_t user, int proxy) may return
  // void, or bool with false meaning stop.
  template <class F>
  void query(const Aabb& box, F&& visit) const;

  // Rebuilds all inner nodes top-down (median split); proxy ids are kept. For a freshly loaded
  // level where incremental insertion order was poor.
  void rebuild();
  void clear();

  uint32_t user(int proxy) const { return nodes_[checked(proxy, "user")].user; }
  const Aabb& fat_aabb(int proxy) const { return nodes_[checked(proxy, "fat_aabb")].box; }
  bool is_proxy(int proxy) const {
    return proxy >= 0 && proxy < static_cast<int>(nodes_.size()) && nodes_[proxy].height == 0;
  }
  int proxy_count() const { return proxy_count_; }
  int height() const { return root_ == kNull ? 0 : nodes_[root_].height; }
  // Throws std::logic_error naming the first broken structural invariant; for tests.
  void check() const;

 private:
  static constexpr int kNull = -1;
  // Deeper trees are rebuilt, so a fixed traversal stack of this size always suffices (a traversal
  // holds at most height + 1 entries and writes one past them).
  static constexpr int kMaxHeight = 48;
  static constexpr int kStackSize = 64;

  struct Node {
    Aabb box;
    int parent = kNull;  // next free node while on the free list
    int child1 = kNull;
    int child2 = kNull;
    int height = -1;  // 0 for leaves, -1 while free
    uint32_t user = 0;
    bool is_leaf() const { return child1 == kNull; }
  };

  int allocate();
  void release(int node);
  void insert_leaf(int leaf);
  void remove_leaf(int leaf);
  void refit_upwards(int node);
  int balance(int a);
  int build(int* leaves, int count);
  void guard_height();
  int checked(int proxy, const char* where) const;
  int check_node(int node, int parent, int& leaves) const;

  float margin_;
  float prediction_;
  std::vector<Node> nodes_;
  int root_ = kNull;
  int free_ = kNull;
  int proxy_count_ = 0;
};

template <class F>
void Bvh::ray_query(const Ray& ray, float max_distance, F&& visit) const {
  if (root_ == kNull || !(max_distance >= 0)) return;
  float len2 = ray.direction.length_sq();
  if (!(len2 > 1e-24f)) return;
  Ray unit = ray;
  if (std::fabs(len2 - 1.0f) > 1e-6f) unit.direction = ray.direction / std::sqrt(len2);
  RaySlab slab(unit);
  float max_t = max_distance;

  struct Entry {
    int node;
    float t;
  };
  Entry stack[kStackSize];
  int top = 0;
  float t_root = nodes_[root_].box.ray_entry(slab, max_t);
  if (!(t_root <= max_t)) return;
  stack[top++] = {root_, t_root};
  while (top > 0) {
    Entry e = stack[--top];
    if (e.t > max_t) continue;  // clipped by a closer hit found meanwhile
    const Node& n = nodes_[e.node];
    if (n.is_leaf()) {
      float next = visit(n.user, e.node);
      if (next < 0) return;
      max_t = std::min(max_t, next);
      continue;
    }
    float t1 = nodes_[n.child1].box.ray_entry(slab, max_t);
    float t2 = nodes_[n.child2].box.ray_entry(slab, max_t);
    // The farther child goes below the nearer so the nearer is visited first and clips it. A miss
    // (+inf) is written but not kept. Branch-free, as these outcomes are hard to predict.
    bool second_nearer = t2 < t1;
    int near_child = second_nearer ? n.child2 : n.child1;
    int far_child = second_nearer ? n.child1 : n.child2;
    float t_near = select_min(t2, t1), t_far = select_max(t1, t2);
    stack[top] = {far_child, t_far};
    top += t_far <= max_t;
    stack[top] = {near_child, t_near};
    top += t_near <= max_t;
  }
}

template <class F>
void Bvh::query(const Aabb& box, F&& visit) const {
  if (root_ == kNull) return;
  int stack[kStackSize];
  int top = 0;
  stack[top++] = root_;
  while (top > 0) {
    const Node& n = nodes_[stack[--top]];
    if (!n.box.overlaps(box)) continue;
    if (n.is_leaf()) {
      int proxy = static_cast<int>(&n - nodes_.data());
      if constexpr (std::is_void_v<std::invoke_result_t<F&, uint32_t, int>>) {
        visit(n.user, proxy);
      } else {
        if (!visit(n.user, proxy)) return;
      }
      continue;
    }
    stack[top++] = n.child1;
    stack[top++] = n.child2;
  }
}

}  // namespace eng
