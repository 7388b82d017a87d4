// The second reference of the start-up benchmark: the main window's whole set of widgets and
// menus, built with stock Qt classes and no logic. Three group boxes with the six edits and their
// captions, the trip-kind box, three spin buttons, two radio buttons, five result labels and the
// bottom button; the menu bar with every menu, submenu and item of the program and the context
// menu (built, not shown). Titled "Widgets" (as many letters as "Tarvola"), in the program's
// Japanese Gothic face at its size, at its place and size. The program against this reference
// shows what its own code costs beyond the widgets it needs.
#include "bench/startup/reference_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// A captioned edit: the caption to the left of the edit, as the program shows it.
void AddEdit(QWidget* parent, const char* caption, QRect geometry) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->adjustSize();
  label->move(geometry.left() - label->width() - 3, geometry.top() + 3);
  auto* edit = new QLineEdit(parent);
  edit->setAlignment(Qt::AlignCenter);
  edit->setGeometry(geometry);
}

// A spin button beside an edit: two small arrow buttons.
void AddSpin(QWidget* parent, QRect geometry) {
  auto* up = new QToolButton(parent);
  up->setArrowType(Qt::UpArrow);
  up->setGeometry(geometry.left(), geometry.top(), geometry.width(), geometry.height() / 2);
  auto* down = new QToolButton(parent);
  down->setArrowType(Qt::DownArrow);
  down->setGeometry(geometry.left(), geometry.top() + geometry.height() / 2, geometry.width(),
                    geometry.height() / 2);
}

void AddLabel(QWidget* parent, const char* text, QRect geometry) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setGeometry(geometry);
}

QMenu* AddMenu(QWidget* level, const char* caption, std::initializer_list<const char*> items) {
  auto* menu = new QMenu(QString::fromUtf8(caption), level);
  for (const char* item : items) {
    if (item[0] == '-') {
      menu->addSeparator();
    } else {
      menu->addAction(QString::fromUtf8(item));
    }
  }
  level->addAction(menu->menuAction());
  return menu;
}

void BuildMenus(QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  auto* file = new QMenu(QStringLiteral("ファイル(&F)"), bar);
  bar->addAction(file->menuAction());
  file->addAction(QStringLiteral("クリア(&C)"));
  file->addAction(QStringLiteral("開く(&O)..."));
  file->addSeparator();
  file->addAction(QStringLiteral("データを保存(&D)..."));
  AddMenu(file, "比較結果を保存(&S)",
          {"メールソフトにわたす(&M)", "クリップボードにコピー(&C)", "-",
           "テキストファイルに出力(&T)", "CSVファイルに出力(&S)"});
  file->addAction(QStringLiteral("回数ごとの比較(&G)..."));
  file->addSeparator();
  AddMenu(file, "ショートカット作成(&Z)",
          {"デスクトップ登録(&D)", "スタートアップ登録(&S)", "スタートメニュー登録(&M)"});
  file->addAction(QStringLiteral("終了(&E)"), &window, &QMainWindow::close);
  AddMenu(bar, "設定(&S)", {"終了時の状態を保存(&S)"});
  AddMenu(
      bar, "ヘルプ(&H)",
      {"電卓を出す(&C)", "-", "ヘルプ表示(&H)", "バージョン情報(&A)", "-", "ホームページ表示(&S)"});

  auto* popup = new QMenu(&window);
  for (const char* item : {"クリア(&C)", "開く(&O)...", "-", "データを保存(&D)"}) {
    if (item[0] == '-') {
      popup->addSeparator();
    } else {
      popup->addAction(QString::fromUtf8(item));
    }
  }
  AddMenu(popup, "比較結果を保存(&S)",
          {"クリップボードへコピー(&C)", "メールソフトにわたす(&M)", "-",
           "テキストファイルに出力(&T)", "CSVファイルに出力(&S)"});
  popup->addAction(QStringLiteral("回数ごとの比較(&G)..."));
  popup->addSeparator();
  popup->addAction(QStringLiteral("終了時の状態を保存(&Z)"));
  popup->addAction(QStringLiteral("終了(&E)"));
}

QGroupBox* AddGroup(QWidget* parent, const char* caption, QVBoxLayout* layout, int stretch) {
  auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
  layout->addWidget(group, stretch);
  return group;
}

void BuildControls(QWidget* client) {
  auto* layout = new QVBoxLayout(client);
  QGroupBox* tickets = AddGroup(client, "普通乗車券", layout, 18);
  AddLabel(tickets, "0円。", QRect(0, 20, 455, 26));
  AddEdit(tickets, "片道", QRect(42, 24, 72, 20));
  auto* tripKind = new QComboBox(tickets);
  tripKind->setEditable(true);
  tripKind->addItems({QStringLiteral("片道"), QStringLiteral("往復")});
  tripKind->setGeometry(173, 24, 53, 20);
  AddEdit(tickets, "回数", QRect(232, 24, 41, 20));
  AddSpin(tickets, QRect(273, 24, 15, 20));

  QGroupBox* coupons = AddGroup(client, "回数券", layout, 43);
  AddLabel(coupons, "20枚分は、回数券 1冊(11枚)で 0円、残りが 9枚で 0円、合計 0円。",
           QRect(0, 78, 455, 25));
  AddLabel(coupons, "回数券で節約になるのは、0円。", QRect(0, 104, 455, 22));
  (new QRadioButton(coupons))->setGeometry(18, 25, 18, 18);
  AddEdit(coupons, "金額", QRect(42, 24, 41, 20));
  AddSpin(coupons, QRect(83, 24, 15, 20));
  (new QRadioButton(coupons))->setGeometry(18, 54, 18, 18);
  AddEdit(coupons, "金額", QRect(42, 53, 72, 20));
  AddEdit(coupons, "枚数", QRect(189, 40, 41, 20));
  AddSpin(coupons, QRect(230, 40, 15, 20));

  QGroupBox* pass = AddGroup(client, "定期券", layout, 25);
  AddLabel(pass, "往復 0.0回分、片道 0.0回分の、 0円。", QRect(0, 14, 455, 33));
  AddLabel(pass, "定期券で節約になるのは、0円。", QRect(0, 45, 455, 28));
  AddEdit(pass, "金額", QRect(42, 21, 72, 20));

  layout->addWidget(new QPushButton(QStringLiteral("閉じる(&C)"), client), 14);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QFont font = tarvola::UseReferenceFont();
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Widgets"));
  BuildMenus(window);
  auto* client = new QWidget(&window);
  client->setFont(font);
  BuildControls(client);
  window.setCentralWidget(client);
  tarvola::ShowAtReferencePlace(window);
  return application.exec();
}
