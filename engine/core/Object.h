// Scene objects and components live in one table per App; references to them are handles
// (slot + generation) that read as empty once the thing is removed.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace eng {

class ObjectTable;

class Object {
 public:
  virtual ~Object() = default;
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return gen_; }
  const ObjectTable* table() const { return table_; }
  // Removal has been asked for; the thing disappears at the end of the frame.
  bool removing() const { return removing_; }

 private:
  friend class ObjectTable;
  friend class App;
  friend class GameObject;
  ObjectTable* table_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;

 protected:
  bool removing_ = false;
};

class ObjectTable {
 public:
  template <class T, class... Args>
  T* create(Args&&... args) {
    auto obj = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = obj.get();
    adopt(std::move(obj));
    return raw;
  }
  void adopt(std::unique_ptr<Object> obj);
  // Frees the slot; every handle to it reads empty from now on.
  void destroy(const Object* obj);
  Object* get(uint32_t slot, uint32_t gen) const {
    if (slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    return s.gen == gen ? s.obj.get() : nullptr;
  }
  size_t live_count() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    std::unique_ptr<Object> obj;
    uint32_t gen = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

// A handle to an object or component. Empty after the target is removed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {  // NOLINT: handles are made from pointers everywhere
    if (p) {
      const Object* o = p;
      table_ = o->table();
      slot_ = o->slot();
      gen_ = o->generation();
    }
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    if (!table_) return nullptr;
    return static_cast<T*>(table_->get(slot_, gen_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return table_ == o.table_ && slot_ == o.slot_ && gen_ == o.gen_; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  // The handle once named something (it may be gone now).
  bool was_set() const { return table_ != nullptr; }
  void reset() { table_ = nullptr; }

 private:
  const ObjectTable* table_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
};

}  // namespace eng
