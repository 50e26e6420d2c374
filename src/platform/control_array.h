#pragma once
// Controls that come in numbers, addressed by index and created and destroyed
// while the program runs.
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

namespace platform {

template <typename T>
class ControlArray {
 public:
  // Creates element index as a hidden child of parent; it starts as a copy of
  // element 0 when that exists. Loading an existing index returns it unchanged.
  T* load(int index, QWidget* parent) {
    if (T* existing = (*this)[index]) return existing;
    auto* element = new T(parent);
    if (T* first = (*this)[0]; first && index != 0) element->copyPropertiesFrom(*first);
    element->hide();
    elements_[index] = element;
    return element;
  }

  // Destroys element index; the event being handled may still reach it, so
  // deletion waits for the event loop.
  void unload(int index) {
    auto it = elements_.find(index);
    if (it == elements_.end()) return;
    if (it->second) {
      it->second->hide();
      it->second->deleteLater();
    }
    elements_.erase(it);
  }

  T* operator[](int index) const {
    auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second.data();
  }

  bool contains(int index) const { return (*this)[index] != nullptr; }

  std::vector<int> indexes() const {
    std::vector<int> out;
    for (const auto& [i, w] : elements_)
      if (w) out.push_back(i);
    return out;
  }

  // Adopts a control made elsewhere (the design-time element 0, for example).
  void adopt(int index, T* element) { elements_[index] = element; }

 private:
  std::map<int, QPointer<T>> elements_;
};

}  // namespace platform
