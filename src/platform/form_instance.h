#pragma once
// Each window is reached through one shared default instance: the first use
// creates it and runs its Form_Load; closing it unloads it, so the next use
// starts fresh.
#include <QWidget>

namespace platform {

template <typename T>
class FormInstance {
 public:
  // The loaded form, loading it first when needed.
  static T& get() {
    if (!instance_) {
      instance_ = new T();
      instance_->setAttribute(Qt::WA_DeleteOnClose);
      instance_->Form_Load();
    }
    return *instance_;
  }

  // The loaded form or null; never loads.
  static T* peek() { return instance_; }
  static bool loaded() { return instance_ != nullptr; }

  // Closes the form; its close handler runs its Form_Unload and calls released().
  static void unload() {
    if (instance_) instance_->close();
  }

  // Called by the form as it unloads (or is destroyed): later uses load anew.
  static void released(T* form) {
    if (instance_ == form) instance_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace platform
