#pragma once
// Leaves no form loaded behind a test: the window closes as the player would
// close it, so what it takes down with it goes too, then every form named is
// deleted.
#include <QCoreApplication>

#include "platform/form_instance.h"

namespace testing_ui {

template <class Window, class... Forms>
void closeAndUnload() {
  if (Window* window = platform::FormInstance<Window>::peek()) window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete platform::FormInstance<Window>::peek();
  (delete platform::FormInstance<Forms>::peek(), ...);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testing_ui
