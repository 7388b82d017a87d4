// The reference of the start-up benchmark: the least a Qt Widgets program with a main window
// does before its first frame. A main window titled with as many letters as the program's
// ("Minimal" / "Tarvola"), a menu bar with one menu and one label, at the size of the program's
// window. Its texts are Japanese, as the program's are, so that it also loads a Japanese font.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace tarvola {
namespace {

// The program's window: its designed client area and frame, with the menu bar's height on top.
constexpr int kWidth = 481;
constexpr int kHeight = 352;
constexpr int kLeft = 339;
constexpr int kTop = 156;

}  // namespace
}  // namespace tarvola

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  QMenu* fileMenu = window.menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  fileMenu->addAction(QStringLiteral("閉じる(&C)"), &window, &QMainWindow::close);
  auto* label = new QLabel(QStringLiteral("回数券と定期券を比べます。"), &window);
  label->setAlignment(Qt::AlignCenter);
  window.setCentralWidget(label);
  window.resize(tarvola::kWidth, tarvola::kHeight + window.menuBar()->sizeHint().height());
  window.move(tarvola::kLeft, tarvola::kTop);
  window.show();
  return application.exec();
}
