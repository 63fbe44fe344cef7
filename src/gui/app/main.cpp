/*
 * Runs the application; start-up that throws, or cannot make the window, exits with code 1.
 */
#include <QGuiApplication>
#include <exception>
#include <iostream>

#include "app/app_root.h"
#include "app/process_heap.h"

int main(int argc, char* argv[]) {
  // First, before the toolkit starts any thread.
  drovank::prepareProcessHeap();
  QGuiApplication app(argc, argv);
  try {
    drovank::AppRoot root;
    if (!root.start()) return 1;
    return QGuiApplication::exec();
  } catch (const std::exception& e) {
    std::cerr << "Start-up failed: " << e.what() << '\n';
    return 1;
  }
}
