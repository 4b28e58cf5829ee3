// Lists of handles that engine modules keep of their components (sources, cameras, visuals ...).
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

template <class T>
void add_once(std::vector<Ref<T>>& list, T& item) {
  Ref<T> r(&item);
  if (std::find(list.begin(), list.end(), r) == list.end()) list.push_back(r);
}

// The entries still alive, active and enabled, in the order they were added.
template <class T>
std::vector<T*> live(const std::vector<Ref<T>>& list) {
  std::vector<T*> out;
  for (const auto& r : list)
    if (T* t = r.get(); t && t->is_active_and_enabled()) out.push_back(t);
  return out;
}

}  // namespace eng
