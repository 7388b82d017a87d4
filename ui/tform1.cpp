// The main window: every input and result of the comparison, the menus and the resize rule.
#include "ui/tform1.h"

#include "platform/qt/qt_text.h"
#include "resources/app_icon.h"
#include "resources/app_texts.h"
#include "resources/form_texts.h"
#include "ui/accelerators.h"
#include "ui/accessible_interfaces.h"
#include "ui/accessible_texts.h"
#include "ui/assistive_tab_stops.h"
#include "ui/captioned_group_box.h"
#include "ui/check_mark_style.h"
#include "ui/cost_chart_window.h"
#include "ui/editable_combo_box.h"
#include "ui/grid_panel.h"
#include "ui/labeled_edit.h"
#include "ui/plan_window.h"
#include "ui/result_announcer.h"
#include "ui/result_label.h"
#include "ui/scaling.h"
#include "ui/up_down.h"
#include "ui/window_font.h"
#include "ui/window_menu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace tarvola {
namespace {

// The client area the designed outer size of 489 × 398 leaves inside the frame, the caption,
// the menu bar and the border: the layout grid's 467 × 344 and its side margins.
constexpr int kDesignedClientWidth = 473;
// The designed client width above is the grid's 467 plus kGridSideMargin on each side, 467 + 2 × 3
// = 473; the height equals the grid's 344 because the grid fills the client height.
constexpr int kDesignedClientHeight = 344;
// Subtracted on each side of the central widget by ClientSize and added back wherever a window
// size is computed from a client size.
constexpr int kBorderWidth = 4;
// The window's top-left position on the screen at start-up, used by FormCreate's move.
constexpr int kDesignedLeft = 339;
constexpr int kDesignedTop = 156;
// ArrangeClientArea insets the grid by this on the left and right, inside kBorderWidth.
constexpr int kGridSideMargin = 3;

// Below this client width the layout is not scaled: fonts and controls would shrink to nothing
// and could not grow back. The height still follows the width, and scaling resumes from the
// last recorded base size once the window is wider again.
constexpr int kMinimumScaledClientWidth = 120;

// An edit or the trip-kind box is as high as its characters plus frame and inner margins: 20
// pixels for the designed 12-pixel characters.
constexpr int kEditFrameHeight = 8;

// Row shares of the layout grid, in per cent of its height.
constexpr double kRowPercentages[] = {18.463859683049094, 42.54738843322246, 25.478497228550665,
                                      13.510254655177794};

// The window's white and button face are the palette's base and button colours: the same as
// ever under a light palette, and matching the text colours under a dark one.
QColor ColorOf(InputColor color) {
  // InputColor::Window has no role of its own here and falls through to the base colour, like
  // White.
  switch (color) {
    case InputColor::White:
      return QApplication::palette().color(QPalette::Active, QPalette::Base);
    case InputColor::ButtonFace:
      return QApplication::palette().color(QPalette::Active, QPalette::Button);
    case InputColor::Window:
      break;
  }
  return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

void SetBackground(QWidget* control, InputColor color) {
  const QColor wanted = ColorOf(color);
  // Skipping an unchanged colour avoids setting a new palette on every mirroring pass of
  // ShowModelState; the disabled base is compared too, since a disabled input must keep the
  // model's colour as well.
  if (control->palette().color(QPalette::Active, QPalette::Base) == wanted &&
      control->palette().color(QPalette::Disabled, QPalette::Base) == wanted) {
    return;
  }
  QPalette palette = control->palette();
  palette.setColor(QPalette::All, QPalette::Base, wanted);
  palette.setColor(QPalette::Disabled, QPalette::Base, wanted);
  control->setPalette(palette);
}

// Sets a control's accessible name and description from the UTF-8 texts of accessible_texts.
void Describe(QWidget* control, const accessible_texts::Description& texts) {
  control->setAccessibleName(FromUtf8(texts.name));
  control->setAccessibleDescription(FromUtf8(texts.description));
}

// A named item of a menu level.
QAction* AddItem(QWidget* level, const char* name, const QString& caption, bool enabled) {
  // The action is parented to the level, so the level owns it; the object name lets the item be
  // found by name.
  auto* action = new QAction(caption, level);
  action->setObjectName(QString::fromLatin1(name));
  action->setEnabled(enabled);
  level->addAction(action);
  return action;
}

QAction* AddSeparator(QWidget* level, const char* name) {
  auto* action = new QAction(level);
  action->setSeparator(true);
  action->setObjectName(QString::fromLatin1(name));
  level->addAction(action);
  return action;
}

// A named item that opens a submenu; the submenu widget carries the same name.
QAction* AddSubmenu(QWidget* level, const char* name, const QString& caption, bool enabled) {
  // The submenu is parented to the level it opens from; its menuAction is the entry added to that
  // level, and AddMenuRows descends into it through the action's menu().
  auto* submenu = new WindowMenu(caption, level);
  submenu->setObjectName(QString::fromLatin1(name));
  QAction* action = submenu->menuAction();
  action->setObjectName(QString::fromLatin1(name));
  action->setEnabled(enabled);
  level->addAction(action);
  return action;
}

}  // namespace

TForm1::TForm1(Services services, const QString& executablePath, std::string commandLineFile,
               QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      commandLineFile_(std::move(commandLineFile)),
      fileCommands_(
          *this, model_, services, LastFolder, [this] { ShowModelState(); }, executablePath),
      reportCommands_(model_, services, LastFolder),
      shortcutCommands_(services.messageBoxes, PathToBytes(executablePath)),
      helpMenuCommands_(services.shell, services.messageBoxes, PathToBytes(executablePath)),
      windowFontPoints_(kDesignedFontPoints) {
  // FormCreate builds the whole window before the constructor returns.
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  setObjectName(QStringLiteral("Form1"));
  setWindowIcon(ApplicationIcon());
  InstallAccessibleInterfaces();
  BuildControls();
  BuildMainMenu();
  BuildPopupMenu();
  // Indexing must follow the building of the controls and both menus, because it copies their
  // pointers into the id arrays; ConnectSignals then relies on those arrays through EditFor and
  // SpinFor.
  IndexControlsByModelId();
  ConnectSignals();
  // Runs last of the building steps: it reads ComboBox1's line edit and hands the labels and
  // Button1 to the tab stops and the announcer that ShowModelState later feeds.
  DescribeControls();

  // The window opens at its designed place with the designed client area; that size is the
  // base of the resize rule.
  resize(kDesignedClientWidth + 2 * kBorderWidth,
         kDesignedClientHeight + 2 * kBorderWidth + MainMenu1->sizeHint().height());
  move(kDesignedLeft, kDesignedTop);
  // The base is recorded after resize and move, and later scaling starts from it: a client width
  // of 946 scales every control and the font by 946 ÷ 473, twice.
  FBaseClientWidth = kDesignedClientWidth;
  FBaseClientHeight = kDesignedClientHeight;
  FitSpinsToEdits();
  ArrangeClientArea();

  setWindowTitle(FromUtf8(AppCaption));
  // The start-up restore reports whether saving at close is on; the context menu's twin takes the
  // same state, and setChecked runs no handler.
  Save1->setChecked(fileCommands_.RestoreAtStartup(commandLineFile_));
  Save2->setChecked(Save1->isChecked());

  // FNumberEdits was filled in BuildControls; the number style goes to all six edits after the
  // restore.
  for (LabeledEdit* edit : FNumberEdits) edit->SetNumberStyle();

  // The first mirroring pass fills every control from the model, including what RestoreAtStartup
  // loaded.
  ShowModelState();
  helpMenuCommands_.SeedRandomColours();
}

// ---------------------------------------------------------------------------------------------
// Building the window

void TForm1::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFont(WindowFont(windowFontPoints_));
  // The window filters the client area's resize events, which drive the resize rule in FormResize.
  client->installEventFilter(this);
  setCentralWidget(client);

  GridPanel1 = new GridPanel(client);
  GridPanel1->setObjectName(QStringLiteral("GridPanel1"));

  GroupBox1 = new CaptionedGroupBox(FromUtf8(form_texts::GroupBox1), GridPanel1);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  BuildGroupBox1();
  GroupBox2 = new CaptionedGroupBox(FromUtf8(form_texts::GroupBox2), GridPanel1);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  BuildGroupBox2();
  GroupBox3 = new CaptionedGroupBox(FromUtf8(form_texts::GroupBox3), GridPanel1);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  BuildGroupBox3();

  Button1 = new QPushButton(FromUtf8(ComparisonForm::kCloseCaption), GridPanel1);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setToolTip(QStringLiteral("終了します"));
  Button1->setCursor(Qt::PointingHandCursor);
  // Enter presses the focused button, as Space does; the window has no default button.
  Button1->setAutoDefault(true);

  // Each row's share of the grid height comes from kRowPercentages; 3-pixel margins sit above rows
  // two to four and below the last two.
  GridPanel1->AddRow(kRowPercentages[0], GroupBox1, QMargins(0, 0, 0, 0));
  GridPanel1->AddRow(kRowPercentages[1], GroupBox2, QMargins(0, 3, 0, 0));
  GridPanel1->AddRow(kRowPercentages[2], GroupBox3, QMargins(0, 3, 0, 3));
  GridPanel1->AddRow(kRowPercentages[3], Button1, QMargins(0, 3, 0, 3));

  // Kept in order 1 to 6; FormCreate styles them as numbers and ScaleContents places their labels
  // after each scaling.
  FNumberEdits = {LabeledEdit1, LabeledEdit2, LabeledEdit3,
                  LabeledEdit4, LabeledEdit5, LabeledEdit6};
}

void TForm1::BuildGroupBox1() {
  // The result label spans the group box's whole width on the same line as the inputs that follow;
  // MakeResultLabel lowers it beneath them.
  Label1 = MakeResultLabel(GroupBox1, "Label1", QRect(0, 20, 455, 26));
  LabeledEdit1 = MakeEdit(GroupBox1, "LabeledEdit1", FromUtf8(form_texts::LabeledEdit1),
                          QRect(42, 24, 72, 20), 3);
  LabeledEdit1->SetKeyFilter(&ComparisonForm::LabeledEdit1KeyPress);

  ComboBox1 = new EditableComboBox(GroupBox1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  for (const TripKind kind : ComparisonForm::kTripKindItems) {
    ComboBox1->addItem(FromUtf8(TripKindWord(kind)));
  }
  ComboBox1->setCursor(Qt::PointingHandCursor);
  // Its height is the font-bound height, 20 pixels for the designed font, like every edit;
  // ScaleContents keeps it tied to the font.
  ComboBox1->setGeometry(173, 24, 53, FontBoundHeight());
  scaledControls_.push_back(ComboBox1);

  LabeledEdit2 = MakeEdit(GroupBox1, "LabeledEdit2", FromUtf8(form_texts::LabeledEdit2),
                          QRect(232, 24, 41, 20), 4);
  // The spin sits right of LabeledEdit2: 232 + 41 = 273, so the two touch and stay touching under
  // ScaledGeometry.
  UpDown2 = MakeUpDown(GroupBox1, "UpDown2", QRect(273, 24, 15, 20), LabeledEdit2);
}

void TForm1::BuildGroupBox2() {
  Label2 = MakeResultLabel(GroupBox2, "Label2", QRect(0, 78, 455, 25));
  Label4 = MakeResultLabel(GroupBox2, "Label4", QRect(0, 104, 455, 22));
  RadioButton1 = MakeRadioButton(GroupBox2, "RadioButton1", QRect(18, 25, 18, 18));
  LabeledEdit3 = MakeEdit(GroupBox2, "LabeledEdit3", FromUtf8(form_texts::LabeledEdit3),
                          QRect(42, 24, 41, 20), 4);
  UpDown3 = MakeUpDown(GroupBox2, "UpDown3", QRect(83, 24, 15, 20), LabeledEdit3);
  RadioButton2 = MakeRadioButton(GroupBox2, "RadioButton2", QRect(18, 54, 18, 18));
  LabeledEdit6 = MakeEdit(GroupBox2, "LabeledEdit6", FromUtf8(form_texts::LabeledEdit6),
                          QRect(42, 53, 72, 20), 4);
  LabeledEdit6->SetKeyFilter(&ComparisonForm::LabeledEdit1KeyPress);
  LabeledEdit4 = MakeEdit(GroupBox2, "LabeledEdit4", FromUtf8(form_texts::LabeledEdit4),
                          QRect(189, 40, 41, 20), 4);
  UpDown4 = MakeUpDown(GroupBox2, "UpDown4", QRect(230, 40, 15, 20), LabeledEdit4);
}

void TForm1::BuildGroupBox3() {
  Label3 = MakeResultLabel(GroupBox3, "Label3", QRect(0, 14, 455, 33));
  Label5 = MakeResultLabel(GroupBox3, "Label5", QRect(0, 45, 455, 28));
  LabeledEdit5 = MakeEdit(GroupBox3, "LabeledEdit5", FromUtf8(form_texts::LabeledEdit5),
                          QRect(42, 21, 72, 20), 3);
  LabeledEdit5->SetKeyFilter(&ComparisonForm::LabeledEdit1KeyPress);
  // The hint explains the edit; the label beside it shows it too, as it always has.
  LabeledEdit5->setToolTip(FromUtf8(accessible_texts::PassHint));
  LabeledEdit5->EditLabel()->setToolTip(FromUtf8(accessible_texts::PassHint));
}

LabeledEdit* TForm1::MakeEdit(QWidget* parent, const char* name, const QString& caption,
                              QRect geometry, int labelSpacing) {
  auto* edit = new LabeledEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->EditLabel()->setObjectName(QString::fromLatin1(name) + QStringLiteral("EditLabel"));
  // The designed height in geometry is replaced: an edit is as high as FontBoundHeight, 12 + 8 =
  // 20 pixels for the designed font.
  geometry.setHeight(FontBoundHeight());
  edit->setGeometry(geometry);
  edit->SetLabelSpacing(labelSpacing);
  edit->SetCaption(caption);
  // Every control registered in scaledControls_ is rescaled by ScaleContents whenever the client
  // width changes.
  scaledControls_.push_back(edit);
  return edit;
}

ResultLabel* TForm1::MakeResultLabel(QWidget* parent, const char* name, QRect geometry) {
  auto* label = new ResultLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setGeometry(geometry);
  label->lower();  // painted beneath the inputs on the same line
  scaledControls_.push_back(label);
  return label;
}

UpDown* TForm1::MakeUpDown(QWidget* parent, const char* name, QRect geometry,
                           LabeledEdit* associate) {
  auto* spin = new UpDown(parent);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setGeometry(geometry);
  // The associate lets FitSpinsToEdits find the edit whose height the spin copies.
  spin->SetAssociate(associate);
  scaledControls_.push_back(spin);
  return spin;
}

QRadioButton* TForm1::MakeRadioButton(QWidget* parent, const char* name, QRect geometry) {
  auto* button = new QRadioButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setCursor(Qt::PointingHandCursor);
  button->setGeometry(geometry);
  scaledControls_.push_back(button);
  return button;
}

void TForm1::DescribeControls() {
  namespace texts = accessible_texts;
  // Pairs each input with its texts; ComboBox1's line edit is described separately from the box.
  const std::pair<QWidget*, const texts::Description&> controls[] = {
      {LabeledEdit1, texts::LabeledEdit1},
      {ComboBox1, texts::ComboBox1},
      {ComboBox1->lineEdit(), texts::ComboBox1Text},
      {LabeledEdit2, texts::LabeledEdit2},
      {UpDown2, texts::UpDown2},
      {RadioButton1, texts::RadioButton1},
      {LabeledEdit3, texts::LabeledEdit3},
      {UpDown3, texts::UpDown3},
      {RadioButton2, texts::RadioButton2},
      {LabeledEdit6, texts::LabeledEdit6},
      {LabeledEdit4, texts::LabeledEdit4},
      {UpDown4, texts::UpDown4},
      {LabeledEdit5, texts::LabeledEdit5},
  };
  for (const auto& [control, description] : controls) Describe(control, description);
  Button1->setAccessibleName(FromUtf8(texts::Button1));
  // Read in the order of the window: the line of the fare, the coupon lines, the pass lines.
  assistiveTabStops_ = std::make_unique<AssistiveTabStops>(
      LabeledEdit5, std::vector<QWidget*>{Label1, Label2, Label4, Label3, Label5}, Button1);
  // The announcer gets the labels in the same reading order, plus Button1, whose verdict
  // ShowSpokenResults announces.
  resultAnnouncer_ = new ResultAnnouncer(this, {Label1, Label2, Label4, Label3, Label5, Button1});
}

// One row of a menu table: an item (plain or with a check mark), a separator, a submenu whose
// rows follow up to its End row, or that End. The row names the member that keeps the entry, its
// object name and caption, whether it starts enabled, and the handler an item runs. A new item is
// one row here and its member in the header.
struct TForm1::MenuRow {
  // Item and CheckItem rows connect their handler; Submenu opens a new level and End closes the
  // innermost one.
  enum Kind { Item, CheckItem, Separator, Submenu, End };
  Kind kind = End;
  // A pointer to the TForm1 member that receives the created action, so one table both builds and
  // stores every entry.
  QAction* TForm1::*member = nullptr;
  const char* name = nullptr;
  const char* caption = nullptr;  // UTF-8
  bool enabled = true;
  void (TForm1::*handler)() = nullptr;
};

void TForm1::BuildMainMenu() {
  using R = MenuRow;
  // Each twin in the context menu runs the same handler as its File menu item.
  static constexpr MenuRow kRows[] = {
      {R::Submenu, &TForm1::File1, "File1", "ファイル(&F)", true},
      {R::Item, &TForm1::Clear0, "Clear0", "クリア(&C)", false, &TForm1::Clear1Click},
      {R::Item, &TForm1::Open1, "Open1", "開く(&O)...", true, &TForm1::Open1Click},
      {R::Separator, &TForm1::N7, "N7"},
      {R::Item, &TForm1::SaveAs1, "SaveAs1", "データを保存(&D)...", false, &TForm1::SaveAs1Click},
      {R::Submenu, &TForm1::Save3, "Save3", "比較結果を保存(&S)", false},
      {R::Item, &TForm1::Mail1, "Mail1", "メールソフトにわたす(&M)", false, &TForm1::Mail1Click},
      {R::Item, &TForm1::Copy1, "Copy1", "クリップボードにコピー(&C)", false, &TForm1::Copy1Click},
      {R::Separator, &TForm1::N5, "N5"},
      {R::Item, &TForm1::TXT1, "TXT1", "テキストファイルに出力(&T)", false, &TForm1::TXT1Click},
      {R::Item, &TForm1::CSV1, "CSV1", "CSVファイルに出力(&C)", false, &TForm1::CSV1Click},
      {R::End},
      {R::Item, &TForm1::Chart1, "Chart1", "回数ごとの比較(&G)...", false, &TForm1::Chart1Click},
      {R::Item, &TForm1::Plan1, "Plan1", "通勤プラン(&P)...", false, &TForm1::Plan1Click},
      {R::Separator, &TForm1::N1, "N1"},
      {R::Submenu, &TForm1::S1, "S1", "ショートカット作成(&C)", true},
      {R::Item, &TForm1::DeskTop, "DeskTop", "デスクトップ登録(&D)", true, &TForm1::DeskTopClick},
      {R::Item, &TForm1::StartUp, "StartUp", "スタートアップ登録(&S)", true, &TForm1::StartUpClick},
      {R::Item, &TForm1::Menu1, "Menu1", "スタートメニュー登録(&M)", true, &TForm1::Menu1Click},
      {R::End},
      {R::Item, &TForm1::Exit1, "Exit1", "終了(&E)", true, &TForm1::Button1Click},
      {R::End},
      {R::Submenu, &TForm1::Setting1, "Setting1", "設定(&S)", true},
      {R::CheckItem, &TForm1::Save1, "Save1", "終了時の状態を保存(&S)", true, &TForm1::Save1Click},
      {R::End},
      {R::Submenu, &TForm1::Help1, "Help1", "ヘルプ(&H)", true},
      {R::Item, &TForm1::Calc1, "Calc1", "電卓を出す(&C)", true, &TForm1::Calc1Click},
      {R::Separator, &TForm1::N3, "N3"},
      {R::Item, &TForm1::Help2, "Help2", "ヘルプ表示(&H)", true, &TForm1::Help2Click},
      {R::Item, &TForm1::About1, "About1", "バージョン情報(&A)", true, &TForm1::About1Click},
      {R::Separator, &TForm1::N8, "N8"},
      {R::Item, &TForm1::Site1, "Site1", "ホームページ表示(&S)", true, &TForm1::Site1Click},
      {R::End},
  };
  // The table's top level is the menu bar itself; its End rows close only submenus, so the bar
  // never reaches FinishMenuLevel and gets its accelerators applied once here.
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  AddMenuRows(MainMenu1, kRows);
  ApplyUniqueAccelerators(MainMenu1);
}

void TForm1::BuildPopupMenu() {
  using R = MenuRow;
  static constexpr MenuRow kRows[] = {
      {R::Item, &TForm1::Clear1, "Clear1", "クリア(&C)", false, &TForm1::Clear1Click},
      {R::Item, &TForm1::Open2, "Open2", "開く(&O)...", true, &TForm1::Open1Click},
      {R::Separator, &TForm1::N4, "N4"},
      {R::Item, &TForm1::SaveAs1p, "SaveAs1p", "データを保存(&D)", false, &TForm1::SaveAs1Click},
      {R::Submenu, &TForm1::Save4, "Save4", "比較結果を保存(&S)", false},
      {R::Item, &TForm1::Copy2, "Copy2", "クリップボードへコピー(&C)", false, &TForm1::Copy1Click},
      {R::Item, &TForm1::Mail2, "Mail2", "メールソフトにわたす(&M)", false, &TForm1::Mail1Click},
      {R::Separator, &TForm1::N6, "N6"},
      {R::Item, &TForm1::TXT2, "TXT2", "テキストファイルに出力(&T)", false, &TForm1::TXT1Click},
      {R::Item, &TForm1::CSV2, "CSV2", "CSVファイルに出力(&C)", false, &TForm1::CSV1Click},
      {R::End},
      {R::Item, &TForm1::Chart2, "Chart2", "回数ごとの比較(&G)...", false, &TForm1::Chart1Click},
      {R::Item, &TForm1::Plan2, "Plan2", "通勤プラン(&P)...", false, &TForm1::Plan1Click},
      {R::Separator, &TForm1::N2, "N2"},
      {R::CheckItem, &TForm1::Save2, "Save2", "終了時の状態を保存(&Z)", true, &TForm1::Save2Click},
      {R::Item, &TForm1::Exit2, "Exit2", "終了(&E)", true, &TForm1::Button1Click},
  };
  // The context menu's top level is a WindowMenu that no End row closes, so FinishMenuLevel is
  // called for it explicitly.
  PopupMenu1 = new WindowMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  AddMenuRows(PopupMenu1, kRows);
  FinishMenuLevel(PopupMenu1);
}

void TForm1::AddMenuRows(QWidget* top, std::span<const MenuRow> rows) {
  // A stack of open levels: a Submenu row pushes the new menu, an End row finishes and pops the
  // innermost, and every other row goes into the level on top. A table closes only levels it
  // opened; an extra End would pop the top level itself.
  std::vector<QWidget*> levels{top};
  for (const MenuRow& row : rows) {
    QWidget* level = levels.back();
    switch (row.kind) {
      case MenuRow::Separator:
        this->*row.member = AddSeparator(level, row.name);
        break;
      case MenuRow::Submenu:
        this->*row.member = AddSubmenu(level, row.name, FromUtf8(row.caption), row.enabled);
        levels.push_back((this->*row.member)->menu());
        break;
      case MenuRow::End:
        // The cast holds because only Submenu rows push levels, and those are menus from
        // AddSubmenu.
        FinishMenuLevel(static_cast<QMenu*>(level));
        levels.pop_back();
        break;
      case MenuRow::Item:
      case MenuRow::CheckItem: {
        QAction* item = AddItem(level, row.name, FromUtf8(row.caption), row.enabled);
        item->setCheckable(row.kind == MenuRow::CheckItem);
        // The handler pointer is connected directly; triggered's checked argument is dropped
        // because the handlers take none.
        connect(item, &QAction::triggered, this, row.handler);
        this->*row.member = item;
        break;
      }
    }
  }
}

void TForm1::FinishMenuLevel(QMenu* level) {
  const QList<QAction*> items = level->actions();
  // Only levels holding a checkable item, the Setting menu and the context menu, get the
  // check-mark style.
  if (std::any_of(items.begin(), items.end(), [](QAction* item) { return item->isCheckable(); })) {
    ShowCheckMarksOnlyWhenChecked(level);
  }
  KeepAcceleratorsUnique(level);
}

void TForm1::ConnectSignals() {
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

  // The inputs: every user change goes to the model and comes back mirrored.
  for (const EditId edit : kAllEdits) {
    // textEdited fires for the user's typing only, not for setText, so the model's own text does
    // not echo back; each connection captures its edit id.
    connect(EditFor(edit), &QLineEdit::textEdited, this,
            [this, edit](const QString& text) { ForwardEditText(edit, text); });
  }
  for (const SpinId spin : kAllSpins) {
    connect(SpinFor(spin), &UpDown::stepped, this,
            [this, spin](int delta) { ForwardSpinStep(spin, delta); });
  }
  // activated reports a user pick, not a programmatic index change; typed text comes through
  // textEditedByUser together with whether a character was typed.
  connect(ComboBox1, &QComboBox::activated, this, &TForm1::ForwardTripKindPick);
  connect(ComboBox1, &EditableComboBox::textEditedByUser, this, &TForm1::ForwardTripKindText);
  connect(RadioButton1, &QRadioButton::clicked, this, [this] { ForwardRadioClick(RadioButton1); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { ForwardRadioClick(RadioButton2); });
}

void TForm1::KeepAcceleratorsUnique(QMenu* level) {
  // Every menu level shows unique accelerators; a level is checked again whenever it opens.
  ApplyUniqueAccelerators(level);
  // The context is the level itself, so the connection ends with the menu.
  connect(level, &QMenu::aboutToShow, level, [level] { ApplyUniqueAccelerators(level); });
}

void TForm1::IndexControlsByModelId() {
  // In the order of the model's enumerations; std::to_array makes a missing one a compile error.
  editsById_ = std::to_array<LabeledEdit*>(
      {LabeledEdit1, LabeledEdit2, LabeledEdit3, LabeledEdit4, LabeledEdit5, LabeledEdit6});
  // Spins have ids for UpDown2 to UpDown4 only; labels are indexed 1 to 5, unlike the reading
  // order in DescribeControls.
  spinsById_ = std::to_array<UpDown*>({UpDown2, UpDown3, UpDown4});
  labelsById_ = std::to_array<ResultLabel*>({Label1, Label2, Label3, Label4, Label5});
  // The order must match ResultCommand's enumerators, which ActionFor uses as indices.
  actionsById_ = std::to_array<QAction*>({Copy1, TXT1, Mail1, CSV1, SaveAs1, Save3, Clear0, Copy2,
                                          TXT2, Mail2, CSV2, SaveAs1p, Save4, Clear1});
}

LabeledEdit* TForm1::EditFor(EditId edit) const {
  // The enumerator value is the index, so ids and array order must agree.
  return editsById_[static_cast<std::size_t>(edit)];
}

UpDown* TForm1::SpinFor(SpinId spin) const {
  return spinsById_[static_cast<std::size_t>(spin)];
}

ResultLabel* TForm1::LabelFor(LabelId label) const {
  return labelsById_[static_cast<std::size_t>(label)];
}

QAction* TForm1::ActionFor(ResultCommand command) const {
  return actionsById_[static_cast<std::size_t>(command)];
}

// ---------------------------------------------------------------------------------------------
// From the user to the model, and back

void TForm1::ForwardEditText(EditId edit, const QString& text) {
  // While ShowModelState writes the controls, any signal they emit is ignored, so mirrored values
  // never go back into the model.
  if (mirroring_) return;
  model_.SetEditText(edit, ToUtf8(text));
  ShowModelState();
}

void TForm1::ForwardSpinStep(SpinId spin, int delta) {
  if (mirroring_) return;
  model_.StepSpin(spin, delta);
  ShowModelState();
}

// The index is the picked item's, in the order of kTripKindItems as added in BuildGroupBox1.
void TForm1::ForwardTripKindPick(int index) {
  if (mirroring_) return;
  model_.PickTripKind(index);
  ShowModelState();
}

void TForm1::ForwardTripKindText(const QString& text, bool characterTyped) {
  if (mirroring_) return;
  model_.EditTripKindText(ToUtf8(text), characterTyped);
  ShowModelState();
  const QString shown = ComboBox1->currentText();
  // Only when a character was typed and the shown text extends the typed one; SelectCompletion
  // gets the typed length, so typing ab with abc shown passes 2.
  if (characterTyped && shown.size() > text.size() && shown.startsWith(text)) {
    ComboBox1->SelectCompletion(static_cast<int>(text.size()));
  }
}

void TForm1::ForwardRadioClick(QRadioButton* button) {
  if (mirroring_) return;
  // Any button other than RadioButton1 is taken as RadioButton2; only these two are connected.
  if (button == RadioButton1) {
    model_.CheckRadioButton1();
  } else {
    model_.CheckRadioButton2();
  }
  ShowModelState();
}

void TForm1::ShowModelState() {
  // The previous flag is kept and restored, so a nested call leaves mirroring on for its caller.
  const bool wasMirroring = mirroring_;
  mirroring_ = true;
  for (const EditId edit : kAllEdits) ShowEdit(EditFor(edit), model_.Edit(edit));
  for (const SpinId spin : kAllSpins) {
    const SpinState& state = model_.Spin(spin);
    SpinFor(spin)->setEnabled(state.enabled);
    SpinFor(spin)->ShowPosition(model_.SpinPosition(spin), state.min, state.max);
  }
  ShowTripKind();
  ShowRadioButtons();
  for (const LabelId id : kAllLabels) {
    const LabelState& state = model_.Label(id);
    QLabel* label = LabelFor(id);
    if (label->text() != FromUtf8(state.caption)) label->setText(FromUtf8(state.caption));
    label->setEnabled(state.enabled);
  }
  const CloseButtonState& button = model_.Button1();
  if (Button1->text() != FromUtf8(button.caption)) Button1->setText(FromUtf8(button.caption));
  // Only a change in boldness sets a font; a default QFont with nothing set hands every attribute
  // back to the parent's font.
  if (button.bold != Button1->font().bold()) {
    QFont boldOnly;  // only the weight is set; family and size still come from the window
    if (button.bold) boldOnly.setBold(true);
    Button1->setFont(boldOnly);
  }
  for (const ResultCommand command : kAllResultCommands) {
    ActionFor(command)->setEnabled(model_.CommandEnabled(command));
  }
  // The chart state and the spoken sentences come after the controls because they read the values
  // just written.
  ShowChartState();
  ShowSpokenResults();
  mirroring_ = wasMirroring;
  // Effects run after mirroring ends, so focus and caret moves happen on the final texts and any
  // signal they cause reaches the model normally.
  CarryOutEffects(model_.TakeEffects());
}

void TForm1::ShowChartState() {
  const ComparisonInputs inputs = model_.CurrentInputs();
  // The chart and plan entries in both menus follow whether the current inputs can be compared; a
  // visible window gets the new inputs at once, a hidden one when it is next opened.
  const bool comparable = CanCompareTrips(inputs);
  Chart1->setEnabled(comparable);
  Chart2->setEnabled(comparable);
  Plan1->setEnabled(comparable);
  Plan2->setEnabled(comparable);
  if (chartWindow_ && chartWindow_->isVisible()) chartWindow_->ShowInputs(inputs);
  if (planWindow_ && planWindow_->isVisible()) planWindow_->ShowComparison(inputs);
}

void TForm1::ShowEdit(LabeledEdit* edit, const EditState& state) {
  edit->SetTypingLimit(state.maxLength);
  // SetProgramText runs only for a different text, so the caret stays where the user left it while
  // they type.
  if (edit->text() != FromUtf8(state.text)) edit->SetProgramText(FromUtf8(state.text));
  edit->setEnabled(state.enabled);
  SetBackground(edit, state.color);
}

void TForm1::ShowTripKind() {
  const TripKindState& state = model_.TripKind();
  QLineEdit* line = ComboBox1->lineEdit();
  const QString text = FromUtf8(state.text);
  // Whether the line's text already matches decides both the item choice and whether the caret is
  // put back afterwards.
  const bool textStays = line->text() == text;
  const int caret = line->cursorPosition();
  const int index = TripKindIndex(state.kind);
  if (ComboBox1->currentIndex() != index) {
    // With no kind and the typed text unchanged, no item is selected while the line keeps its
    // text, so an unmatched word the user typed stays.
    if (state.kind == TripKind::None && textStays) {
      ComboBox1->SelectNoItemKeepingEdit();
    } else {
      ComboBox1->setCurrentIndex(index);
    }
  }
  if (line->text() != text) line->setText(text);
  // Changing the index can move the caret even when the text is unchanged; the earlier position is
  // restored.
  if (textStays && line->cursorPosition() != caret) line->setCursorPosition(caret);
  ComboBox1->setEnabled(state.enabled);
  SetBackground(ComboBox1, state.color);
}

void TForm1::ShowRadioButtons() {
  const RadioState& first = model_.RadioButton1();
  const RadioState& second = model_.RadioButton2();
  if (RadioButton1->isChecked() != first.checked || RadioButton2->isChecked() != second.checked) {
    // Exclusive buttons cannot be unchecked directly; the model keeps them exclusive anyway.
    RadioButton1->setAutoExclusive(false);
    RadioButton2->setAutoExclusive(false);
    // Both states are written while exclusivity is off, so even both unchecked can be shown.
    RadioButton1->setChecked(first.checked);
    RadioButton2->setChecked(second.checked);
    RadioButton1->setAutoExclusive(true);
    RadioButton2->setAutoExclusive(true);
  }
  RadioButton1->setEnabled(first.enabled);
  RadioButton2->setEnabled(second.enabled);
}

void TForm1::ShowSpokenResults() {
  // The fare's line and the pass's line begin with inputs; their sentences start there.
  const QString fareLine = LabeledEdit1->text() + LabeledEdit1->EditLabel()->text() +
                           ComboBox1->currentText() + LabeledEdit2->text() +
                           LabeledEdit2->EditLabel()->text();
  const QString passLine = LabeledEdit5->text() + LabeledEdit5->EditLabel()->text();
  for (const LabelId id : kAllLabels) {
    ResultLabel* label = LabelFor(id);
    // Only Label1 and Label3 have inputs on their line; the other labels' sentences are their text
    // alone.
    const QString before = id == LabelId::Label1   ? fareLine
                           : id == LabelId::Label3 ? passLine
                                                   : QString();
    // SetSentence reports a change only, so an unchanged result is not announced again.
    if (label->SetSentence(before + label->text())) {
      resultAnnouncer_->Changed(label, label->Sentence());
    }
  }
  // The button shows the close caption until the model gives it a verdict; then the verdict
  // becomes its description and is announced, otherwise the hint is the description and an empty
  // verdict is announced.
  const bool verdictShown = model_.Button1().caption != ComparisonForm::kCloseCaption;
  const QString verdict = verdictShown ? Button1->text() : QString();
  const QString description = verdictShown ? verdict : FromUtf8(accessible_texts::Button1Hint);
  // Returning on an unchanged description keeps a verdict from being announced on every mirroring
  // pass.
  if (Button1->accessibleDescription() == description) return;
  Button1->setAccessibleDescription(description);
  resultAnnouncer_->Changed(Button1, verdict);
}

void TForm1::CarryOutEffects(const std::vector<FormEffect>& effects) {
  for (const FormEffect effect : effects) {
    switch (effect) {
      case FormEffect::FocusLabeledEdit1:
        LabeledEdit1->setFocus(Qt::OtherFocusReason);
        break;
      case FormEffect::FocusLabeledEdit2:
        LabeledEdit2->setFocus(Qt::OtherFocusReason);
        break;
      case FormEffect::CaretToEndLabeledEdit2:
        LabeledEdit2->deselect();
        // The caret goes after the last character: for a text of 3 characters, position 3.
        LabeledEdit2->setCursorPosition(static_cast<int>(LabeledEdit2->text().size()));
        break;
      case FormEffect::CaretToEndLabeledEdit5:
        LabeledEdit5->deselect();
        LabeledEdit5->setCursorPosition(static_cast<int>(LabeledEdit5->text().size()));
        break;
      case FormEffect::ResetWindowCaption:
        setWindowTitle(FromUtf8(AppCaption));
        break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Menu and button handlers

void TForm1::Button1Click() {
  // close() goes through closeEvent, where FormCloseQuery saves the state.
  close();
}

void TForm1::Clear1Click() {
  model_.Clear1Click();
  ShowModelState();
}

void TForm1::Save1Click() {
  // Keeps the context menu's twin in step; setChecked does not trigger the twin, so the pair does
  // not bounce.
  Save2->setChecked(Save1->isChecked());
}

void TForm1::Save2Click() {
  Save1->setChecked(Save2->isChecked());
}

void TForm1::Open1Click() {
  fileCommands_.Open1Click();
}

void TForm1::SaveAs1Click() {
  fileCommands_.SaveAs1Click();
}

void TForm1::Mail1Click() {
  reportCommands_.MailReport();
}

void TForm1::Copy1Click() {
  reportCommands_.CopyReportToClipboard();
}

void TForm1::TXT1Click() {
  reportCommands_.SaveReportAsTextFile();
}

void TForm1::CSV1Click() {
  reportCommands_.ExportWorksheet();
}

void TForm1::Chart1Click() {
  if (!chartWindow_) {
    // Created once, on first use, as a child of the window; later clicks reuse it, so FitToScreen
    // runs only at creation.
    chartWindow_ = new CostChartWindow(services_, LastFolder, this);
    chartWindow_->FollowFont(centralWidget()->font());
    chartWindow_->FitToScreen();
  }
  chartWindow_->ShowInputs(model_.CurrentInputs());
  chartWindow_->show();
  chartWindow_->raise();
  chartWindow_->activateWindow();
}

void TForm1::Plan1Click() {
  if (!planWindow_) {
    // The plan window receives the settings path of fileCommands_, the same path FormCloseQuery
    // passes to KeepInputs.
    planWindow_ =
        new PlanWindow(services_, LastFolder, PathToBytes(fileCommands_.SettingsPath()), this);
  }
  planWindow_->ShowComparison(model_.CurrentInputs());
  planWindow_->show();
  planWindow_->raise();
  planWindow_->activateWindow();
}

void TForm1::DeskTopClick() {
  shortcutCommands_.RegisterOnDesktop();
}

void TForm1::StartUpClick() {
  shortcutCommands_.RegisterForAutostart();
}

void TForm1::Menu1Click() {
  shortcutCommands_.RegisterInApplicationsMenu();
}

void TForm1::Calc1Click() {
  helpMenuCommands_.StartCalculator();
}

void TForm1::Help2Click() {
  helpMenuCommands_.OpenHelpFile();
}

void TForm1::About1Click() {
  helpMenuCommands_.ShowAboutBox(this);
}

void TForm1::Site1Click() {
  helpMenuCommands_.OpenHomePage();
}

bool TForm1::FormCloseQuery() {
  // The window state is saved or not according to Save1; the plan window's inputs go to the same
  // settings path only when saving is on.
  fileCommands_.SaveAtClose(Save1->isChecked());
  if (planWindow_ && Save1->isChecked()) {
    planWindow_->KeepInputs(PathToBytes(fileCommands_.SettingsPath()));
  }
  return true;
}

void TForm1::changeEvent(QEvent* event) {
  // The base class handles the change first; ShowModelState then reapplies the input backgrounds
  // through ColorOf, which reads the application's new palette.
  QMainWindow::changeEvent(event);
  // Inputs keep the colours they were given; a new palette of the desktop gives them new ones
  // (once the controls exist).
  if (event->type() == QEvent::PaletteChange && Button1 != nullptr) ShowModelState();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery()) {
    if (chartWindow_) chartWindow_->close();
    if (planWindow_) planWindow_->close();
    event->accept();
  } else {
    event->ignore();
  }
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  // Reached from the window's background and from every control that has no menu of its own
  // (the group boxes, labels, buttons); the menu bar keeps to itself.
  const QWidget* target = childAt(event->pos());
  // childAt takes window coordinates; a hit on the menu bar or any widget inside it is passed on
  // unhandled.
  if (target && (target == MainMenu1 || MainMenu1->isAncestorOf(target))) {
    event->ignore();
    return;
  }
  PopupMenu1->popup(event->globalPos());
  event->accept();
}

// ---------------------------------------------------------------------------------------------
// Resize rule

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // Only resizes of the central widget run FormResize; the event then goes on to the base class
  // filter.
  if (event->type() == QEvent::Resize && watched == centralWidget()) FormResize();
  return QMainWindow::eventFilter(watched, event);
}

QSize TForm1::ClientSize() const {
  const QWidget* client = centralWidget();
  // The border comes off both sides and never goes below zero: a central widget of 481 × 352 gives
  // 473 × 344.
  return QSize(std::max(0, client->width() - 2 * kBorderWidth),
               std::max(0, client->height() - 2 * kBorderWidth));
}

void TForm1::FormResize() {
  const std::optional<int> height = TargetClientHeight();
  if (!height) {
    // With no height to follow, the grid is still fitted to whatever client area there is.
    ArrangeClientArea();
    return;
  }
  const QSize client = ClientSize();
  // The height is corrected later through a queued call, never from inside this resize event.
  if (client.height() != *height) ScheduleHeightFollowingWidth();

  // Below 120 pixels nothing is scaled and the base stays, so a later widening scales from the
  // last base: a base of 473, shrunk to 100 and widened to 946, scales by 946 ÷ 473.
  if (client.width() >= kMinimumScaledClientWidth) {
    if (client.width() != FBaseClientWidth) ScaleContents(client.width(), FBaseClientWidth);
    FBaseClientWidth = client.width();
    // The base height is the target height, not the current one, since the queued correction
    // brings the window to it.
    FBaseClientHeight = *height;
  }
  // Spins take their edits' new height before the grid is fitted to the client area.
  FitSpinsToEdits();
  ArrangeClientArea();
}

std::optional<int> TForm1::TargetClientHeight() const {
  // Before the base size is recorded, and while minimised or empty, there is nothing to follow.
  const QSize client = ClientSize();
  if (FBaseClientWidth <= 0 || FBaseClientHeight <= 0 || client.width() <= 0 || isMinimized()) {
    return std::nullopt;
  }
  // For example a base of 473 × 344 and a client width of 946 give 946 ÷ 473 × 344 = 688.
  const std::optional<std::int32_t> following =
      FollowingClientHeight(client.width(), FBaseClientWidth, FBaseClientHeight);
  if (!following) return std::nullopt;
  // A result of 0, from a very narrow window, becomes 1, so the window keeps at least one pixel of
  // client height.
  return std::max(1, *following);
}

void TForm1::ScheduleHeightFollowingWidth() {
  // A resize asked for from inside the window's own resize handling can be overtaken by the
  // size the window system is still confirming; asking once the event is handled is reliable.
  if (heightFollowPending_) return;
  // The pending flag folds several resizes before the queued call into one call.
  heightFollowPending_ = true;
  // The queued call runs from the event loop after the current event has been handled.
  QMetaObject::invokeMethod(this, &TForm1::FollowWidthWithHeight, Qt::QueuedConnection);
}

void TForm1::FollowWidthWithHeight() {
  heightFollowPending_ = false;
  // The window manager owns the size of a maximised window; changing it would undo the
  // maximising, so the contents follow the width while the height stays the screen's.
  if (isMaximized() || isFullScreen()) return;
  const std::optional<int> height = TargetClientHeight();
  if (!height || ClientSize().height() == *height) return;
  // chrome is everything above and below the central widget, the menu bar included; chrome 22 and
  // a target of 688 give 22 + 688 + 8 = 718.
  const int chrome = this->height() - centralWidget()->height();
  resize(width(), chrome + *height + 2 * kBorderWidth);
}

void TForm1::ScaleContents(int m, int d) {
  // The font points scale like the geometry and never drop below 1: 9 points at 946 ÷ 473 become
  // 18, and a failed MulDiv, which gives -1, also ends at 1.
  windowFontPoints_ = std::max(1, MulDiv(windowFontPoints_, m, d));
  centralWidget()->setFont(WindowFont(windowFontPoints_));
  if (chartWindow_) chartWindow_->FollowFont(centralWidget()->font());
  // Read once after the font is set, so every edit and the trip-kind box take the new font's
  // height.
  const int boundHeight = FontBoundHeight();
  for (QWidget* control : scaledControls_) {
    QRect geometry = ScaledGeometry(control->geometry(), m, d);
    // Line edits and the trip-kind box keep their height tied to the font instead of the scaled
    // rectangle; other controls keep the scaled height.
    const bool heightFromFont = qobject_cast<QLineEdit*>(control) || control == ComboBox1;
    if (heightFromFont) geometry.setHeight(boundHeight);
    control->setGeometry(geometry);
  }
  // Labels are placed again after the edits have moved and resized.
  for (LabeledEdit* edit : FNumberEdits) edit->PlaceLabel();
}

void TForm1::FitSpinsToEdits() {
  for (UpDown* spin : {UpDown2, UpDown3, UpDown4}) {
    auto* edit = static_cast<LabeledEdit*>(spin->Associate());
    // Each spin is made as high as its edit, and the edit's label spacing becomes the spin's width
    // plus 2, replacing the spacing MakeEdit gave: a 15-pixel spin gives 17.
    spin->resize(spin->width(), edit->height());
    edit->SetLabelSpacing(spin->width() + 2);
  }
}

void TForm1::ArrangeClientArea() {
  const QSize client = ClientSize();
  // The grid starts inside the border and the side margin, at x 7 and y 4; for a 473-wide client
  // it is 467 pixels wide and as high as the client.
  GridPanel1->setGeometry(kBorderWidth + kGridSideMargin, kBorderWidth,
                          std::max(0, client.width() - 2 * kGridSideMargin), client.height());
}

int TForm1::FontBoundHeight() const {
  // PointsToPixels converts the current font size, so this height follows every scaling of
  // windowFontPoints_.
  return PointsToPixels(windowFontPoints_) + kEditFrameHeight;
}

}  // namespace tarvola
