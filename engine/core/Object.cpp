#include "engine/core/Object.h"

namespace eng {

void ObjectTable::adopt(std::unique_ptr<Object> obj) {
  uint32_t idx;
  if (!free_.empty()) {
    idx = free_.back();
    free_.pop_back();
  } else {
    idx = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[idx];
  obj->table_ = this;
  obj->slot_ = idx;
  obj->gen_ = s.gen;
  s.obj = std::move(obj);
}

void ObjectTable::destroy(const Object* obj) {
  if (!obj || obj->table_ != this) return;
  Slot& s = slots_[obj->slot_];
  if (s.obj.get() != obj) return;
  ++s.gen;
  // Move out first so a destructor that looks itself up finds an empty slot.
  std::unique_ptr<Object> dead = std::move(s.obj);
  free_.push_back(obj->slot_);
  dead.reset();
}

}  // namespace eng
