/*
 * Keeps a tree of boxes whose leaves are proxies with enlarged boxes and whose inner nodes enclose
 * their two children. insert(), remove() and move() edit it through insert_leaf() and
 * remove_leaf(), which then walk up to refit boxes and heights and rotate where needed. Nodes
 * share one array and a free list, so links are indices. A proxy is its leaf's index, and neither
 * rotation nor rebuild() changes it. check() verifies the structure and throws on the first
 * breach.
 */
#include "engine/physics/Bvh.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace eng {

namespace {

std::string format_box(const Aabb& b) {
  char buf[192];
  std::snprintf(buf, sizeof buf, "min (%g, %g, %g) max (%g, %g, %g)", b.min.x, b.min.y, b.min.z, b.max.x,
                b.max.y, b.max.z);
  return buf;
}

void require_box(const Aabb& b, const char* where) {
  if (!b.is_valid())
    throw std::invalid_argument(std::string("Bvh::") + where + ": box " + format_box(b) +
                                " is inverted or not finite");
}

}  // namespace

Bvh::Bvh(float margin, float prediction) : margin_(margin), prediction_(prediction) {
  // NaN compares false with everything, so the negative test alone would let it through.
  if (!std::isfinite(margin) || margin < 0)
    throw std::invalid_argument("Bvh: margin " + std::to_string(margin) + " must be finite and not negative");
  if (!std::isfinite(prediction) || prediction < 0)
    throw std::invalid_argument("Bvh: prediction " + std::to_string(prediction) +
                                " must be finite and not negative");
}

int Bvh::checked(int proxy, const char* where) const {
  if (!is_proxy(proxy))
    throw std::out_of_range(std::string("Bvh::") + where + ": proxy " + std::to_string(proxy) +
                            " is not a live proxy");
  return proxy;
}

// Takes the head of the free list if there is one, else appends a node. Appending may move the
// array, so references into nodes_ must not be used across this call.
int Bvh::allocate() {
  if (free_ == kNull) {
    nodes_.emplace_back();
    return static_cast<int>(nodes_.size()) - 1;
  }
  int i = free_;
  free_ = nodes_[i].parent;
  nodes_[i] = Node{};
  return i;
}

void Bvh::release(int node) {
  Node& n = nodes_[node];
  // Height -1 marks a free node, which rebuild() and check() rely on; `parent` now serves as the
  // link to the next free one.
  n.height = -1;
  n.child1 = n.child2 = kNull;
  n.parent = free_;
  free_ = node;
}

int Bvh::insert(const Aabb& tight, uint32_t user) {
  require_box(tight, "insert");
  int leaf = allocate();
  Node& n = nodes_[leaf];
  n.box = tight.expanded(margin_);
  n.user = user;
  n.height = 0;
  insert_leaf(leaf);
  ++proxy_count_;
  // A rebuild here reuses only inner nodes, so `leaf` stays valid to return.
  guard_height();
  return leaf;
}

void Bvh::remove(int proxy) {
  checked(proxy, "remove");
  // Unlinking comes before release(), which overwrites the parent link that remove_leaf() follows.
  remove_leaf(proxy);
  release(proxy);
  --proxy_count_;
}

bool Bvh::move(int proxy, const Aabb& tight, Vec3 displacement) {
  checked(proxy, "move");
  require_box(tight, "move");
  if (!(std::isfinite(displacement.x) && std::isfinite(displacement.y) && std::isfinite(displacement.z)))
    throw std::invalid_argument("Bvh::move: displacement of proxy " + std::to_string(proxy) +
                                " is not finite");
  Aabb fat = tight.expanded(margin_);
  Vec3 d = displacement * prediction_;
  // Stretches the box only on the side it is heading for: displacement x 1 with prediction 2 adds
  // 2 to max.x and leaves min.x alone.
  fat.min += vmin(d, Vec3::zero());
  fat.max += vmax(d, Vec3::zero());
  const Aabb& current = nodes_[proxy].box;
  // Still covered and not grown stale (an object that stopped keeps a long predicted box).
  if (current.contains(tight) && fat.expanded(4.0f * margin_).contains(current)) return false;
  remove_leaf(proxy);
  nodes_[proxy].box = fat;
  insert_leaf(proxy);
  guard_height();
  return true;
}

void Bvh::insert_leaf(int leaf) {
  if (root_ == kNull) {
    root_ = leaf;
    nodes_[leaf].parent = kNull;
    return;
  }
  // Walk down choosing, by surface area, whether pairing the leaf here or lower is cheaper.
  const Aabb leaf_box = nodes_[leaf].box;
  int index = root_;
  while (!nodes_[index].is_leaf()) {
    const Node& n = nodes_[index];
    float combined = n.box.merged(leaf_box).surface_area();
    // cost_here prices a new parent around this node and the leaf; the descend costs add this
    // node's own growth, which a lower placement cannot avoid. If this node's area of 10 grows to
    // 12, staying costs 24, while a leaf child with merged area 8 costs 8 + 4 = 12, so the walk
    // goes down.
    float cost_here = 2.0f * combined;
    float inherited = 2.0f * (combined - n.box.surface_area());
    auto descend_cost = [&](int c) {
      const Node& child = nodes_[c];
      float merged = child.box.merged(leaf_box).surface_area();
      return (child.is_leaf() ? merged : merged - child.box.surface_area()) + inherited;
    };
    float cost1 = descend_cost(n.child1);
    float cost2 = descend_cost(n.child2);
    if (cost_here < cost1 && cost_here < cost2) break;
    index = cost1 < cost2 ? n.child1 : n.child2;
  }

  int sibling = index;
  int old_parent = nodes_[sibling].parent;
  // Splices a new inner node in where the sibling was; this may grow nodes_, so references are
  // taken afterwards.
  int parent = allocate();
  Node& p = nodes_[parent];
  p.parent = old_parent;
  p.box = nodes_[sibling].box.merged(leaf_box);
  p.height = nodes_[sibling].height + 1;
  p.child1 = sibling;
  p.child2 = leaf;
  nodes_[sibling].parent = parent;
  nodes_[leaf].parent = parent;
  if (old_parent == kNull) {
    root_ = parent;
  } else if (nodes_[old_parent].child1 == sibling) {
    nodes_[old_parent].child1 = parent;
  } else {
    nodes_[old_parent].child2 = parent;
  }
  refit_upwards(parent);
}

void Bvh::remove_leaf(int leaf) {
  if (leaf == root_) {
    root_ = kNull;
    return;
  }
  // The parent would have one child left, so the sibling takes its place and the parent is freed:
  // an inner node has exactly two children.
  int parent = nodes_[leaf].parent;
  int grand = nodes_[parent].parent;
  int sibling = nodes_[parent].child1 == leaf ? nodes_[parent].child2 : nodes_[parent].child1;
  nodes_[sibling].parent = grand;
  if (grand == kNull) {
    root_ = sibling;
  } else {
    if (nodes_[grand].child1 == parent)
      nodes_[grand].child1 = sibling;
    else
      nodes_[grand].child2 = sibling;
  }
  release(parent);
  refit_upwards(grand);
}

// `node` is the lowest inner node whose children changed. Above it, once a node comes out with
// the same box and height and needed no rotation, nothing higher can change either.
void Bvh::refit_upwards(int node) {
  // insert_leaf() passes a parent whose box and height are already right; without this flag the
  // early exit would stop there and leave its ancestors stale.
  bool first = true;
  while (node != kNull) {
    int top = balance(node);
    Node& n = nodes_[top];
    int height = 1 + std::max(nodes_[n.child1].height, nodes_[n.child2].height);
    Aabb box = nodes_[n.child1].box.merged(nodes_[n.child2].box);
    if (!first && top == node && height == n.height && box.min == n.box.min && box.max == n.box.max) return;
    first = false;
    n.height = height;
    n.box = box;
    node = n.parent;
  }
}

// When one child of `a` is more than one level taller, lift that child into a's place: a keeps
// its shorter child and takes the lower of the lifted node's two children, the taller stays.
// Returns the node now at a's position.
int Bvh::balance(int a) {
  // Example: child heights 0 and 2, the taller child having children of heights 1 and 0. That
  // child goes up, `a` takes the one of height 0 and drops to height 1, and the lifted node ends
  // at 2 where the subtree was 3.
  Node& na = nodes_[a];
  if (na.is_leaf() || na.height < 2) return a;
  int h1 = nodes_[na.child1].height, h2 = nodes_[na.child2].height;
  int up;
  if (h2 - h1 > 1)
    up = na.child2;
  else if (h1 - h2 > 1)
    up = na.child1;
  else
    return a;
  Node& nu = nodes_[up];
  int f = nu.child1, g = nu.child2;
  int tall = nodes_[f].height >= nodes_[g].height ? f : g;
  int low = tall == f ? g : f;

  nu.parent = na.parent;
  na.parent = up;
  if (nu.parent == kNull) {
    root_ = up;
  } else if (nodes_[nu.parent].child1 == a) {
    nodes_[nu.parent].child1 = up;
  } else {
    nodes_[nu.parent].child2 = up;
  }
  nu.child1 = a;
  nu.child2 = tall;
  if (na.child1 == up)
    na.child1 = low;
  else
    na.child2 = low;
  nodes_[low].parent = a;

  // `a` now sits below `up`, so its box and height must be computed first.
  na.box = nodes_[na.child1].box.merged(nodes_[na.child2].box);
  na.height = 1 + std::max(nodes_[na.child1].height, nodes_[na.child2].height);
  nu.box = na.box.merged(nodes_[tall].box);
  nu.height = 1 + std::max(na.height, nodes_[tall].height);
  return up;
}

void Bvh::guard_height() {
  if (height() > kMaxHeight) rebuild();
}

void Bvh::rebuild() {
  std::vector<int> leaves;
  leaves.reserve(proxy_count_);
  // Leaves keep their slots and boxes, since callers hold their indices; inner nodes are freed for
  // build() to take again.
  for (int i = 0; i < static_cast<int>(nodes_.size()); ++i) {
    if (nodes_[i].height == 0)
      leaves.push_back(i);
    else if (nodes_[i].height > 0)
      release(i);
  }
  root_ = leaves.empty() ? kNull : build(leaves.data(), static_cast<int>(leaves.size()));
  if (root_ != kNull) nodes_[root_].parent = kNull;
}

// Splits at the median box centre along the widest axis, so the halves differ by one leaf at most,
// as 5 into 2 and 3, and depth grows with the logarithm of the count. It reorders `leaves`, and
// the caller sets the root's parent.
int Bvh::build(int* leaves, int count) {
  if (count == 1) return leaves[0];
  Aabb centres = Aabb::empty();
  for (int i = 0; i < count; ++i) centres.include(nodes_[leaves[i]].box.center());
  Vec3 spread = centres.max - centres.min;
  int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  int mid = count / 2;
  std::nth_element(leaves, leaves + mid, leaves + count,
                   [&](int a, int b) { return nodes_[a].box.center()[axis] < nodes_[b].box.center()[axis]; });
  int left = build(leaves, mid);
  int right = build(leaves + mid, count - mid);
  int p = allocate();
  Node& n = nodes_[p];
  n.child1 = left;
  n.child2 = right;
  n.box = nodes_[left].box.merged(nodes_[right].box);
  n.height = 1 + std::max(nodes_[left].height, nodes_[right].height);
  nodes_[left].parent = p;
  nodes_[right].parent = p;
  return p;
}

// Proxies handed out earlier become invalid, and numbering starts at 0 again.
void Bvh::clear() {
  nodes_.clear();
  root_ = free_ = kNull;
  proxy_count_ = 0;
}

int Bvh::check_node(int node, int parent, int& leaves) const {
  auto broken = [&](const std::string& what) {
    throw std::logic_error("Bvh::check: node " + std::to_string(node) + " " + what);
  };
  if (node < 0 || node >= static_cast<int>(nodes_.size())) broken("is out of range");
  const Node& n = nodes_[node];
  if (n.parent != parent) broken("has the wrong parent");
  if (n.height < 0) broken("is on the free list but reachable");
  if (n.is_leaf()) {
    if (n.child2 != kNull) broken("has only one child");
    if (n.height != 0) broken("is a leaf with a non-zero height");
    ++leaves;
    return 0;
  }
  int h1 = check_node(n.child1, node, leaves);
  int h2 = check_node(n.child2, node, leaves);
  if (n.height != 1 + std::max(h1, h2)) broken("has a stale height");
  if (!n.box.contains(nodes_[n.child1].box) || !n.box.contains(nodes_[n.child2].box))
    broken("does not enclose its children");
  return n.height;
}

void Bvh::check() const {
  int leaves = 0;
  if (root_ != kNull) check_node(root_, kNull, leaves);
  if (leaves != proxy_count_)
    throw std::logic_error("Bvh::check: " + std::to_string(leaves) + " leaves reachable but " +
                           std::to_string(proxy_count_) + " proxies live");
  int free_count = 0;
  for (int i = free_; i != kNull; i = nodes_[i].parent) {
    if (nodes_[i].height != -1)
      throw std::logic_error("Bvh::check: free node " + std::to_string(i) + " is in use");
    // Counting more links than there are nodes proves a loop, which would otherwise never end.
    if (++free_count > static_cast<int>(nodes_.size())) throw std::logic_error("Bvh::check: free list loops");
  }
  // Each inner node has two children, so 3 leaves need 2 inner nodes, 5 nodes in all.
  int reachable = leaves == 0 ? 0 : 2 * leaves - 1;
  if (reachable + free_count != static_cast<int>(nodes_.size()))
    throw std::logic_error(
        "Bvh::check: " + std::to_string(static_cast<int>(nodes_.size()) - reachable - free_count) +
        " nodes are neither in the tree nor free");
}

}  // namespace eng
