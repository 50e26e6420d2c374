// Writes progress lines as the game does, one before its application exists and
// one after, for the tests that run it under each switch.
#include <QCoreApplication>

#include "platform/trace.h"

int main(int argc, char** argv) {
  platform::trace("before the application");
  QCoreApplication app(argc, argv);
  platform::trace("after the application");
  return 0;
}
