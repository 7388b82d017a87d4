// The reference of the start-up benchmark: the least a Qt Widgets program with a main window
// does before its first frame. A main window titled with as many letters as the program's
// ("Minimal" / "Tarvola"), a menu bar with one menu, and a group box holding an edit and a label,
// at the size of the program's window. Its texts are Japanese and drawn in the program's Japanese
// Gothic face at the program's size, so that it loads the same font.
#include "bench/startup/reference_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QFont font = tarvola::UseReferenceFont();
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  QMenu* fileMenu = window.menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  fileMenu->addAction(QStringLiteral("閉じる(&C)"), &window, &QMainWindow::close);
  auto* group = new QGroupBox(QStringLiteral("普通乗車券"), &window);
  group->setFont(font);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(new QLineEdit(QStringLiteral("210"), group));
  auto* label = new QLabel(QStringLiteral("回数券と定期券を比べます。"), group);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  window.setCentralWidget(group);
  tarvola::ShowAtReferencePlace(window);
  return application.exec();
}
