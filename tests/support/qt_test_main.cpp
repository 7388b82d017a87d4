// Main of the widget tests: one QApplication on the offscreen platform (unless one is set), and a
// watchdog that fails the running test at once when a real modal dialog appears instead of hanging.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);

  QTimer modalWatchdog;
  QObject::connect(&modalWatchdog, &QTimer::timeout, &modalWatchdog, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "unexpected modal dialog: " << modal->metaObject()->className() << " \""
                    << modal->windowTitle().toStdString() << "\"";
      modal->close();
    }
  });
  modalWatchdog.start(200);
  return RUN_ALL_TESTS();
}
