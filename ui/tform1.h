// The main window: every input and result of the comparison, the menus and the resize rule. It is
// a view of ComparisonForm (model/), which holds the state of the controls and runs the rules.
//
// Map of the handlers (handler: control and event -> where the work is done):
//   FormCreate            the constructor: BuildControls, BuildMainMenu, BuildPopupMenu,
//                         ConnectSignals (every connection, as a table of events), the recorded
//                         base client size, Save2 taking Save1's mark, the number style of
//                         FNumberEdits
//   FormResize            resize of the client area -> FollowingClientHeight, ScaleContents,
//                         FitSpinsToEdits, ArrangeClientArea
//   (palette)             changeEvent: a new palette of the desktop -> ShowModelState recolours
//                         the inputs
//   FormCloseQuery        closeEvent, reached by Button1, Exit1, Exit2, the close box and Alt+F4
//   LabeledEdit1KeyPress  every character typed into LabeledEdit1, LabeledEdit5, LabeledEdit6:
//                         LabeledEdit::SetKeyFilter with ComparisonForm::LabeledEdit1KeyPress
//   LabeledEdit1Change .. LabeledEdit5Change, LabeledEdit3Change (also of LabeledEdit6)
//                         text edited by the user -> ForwardEditText -> model SetEditText
//   (spin positions)      UpDown2..4 arrows and the Up/Down keys in their edits -> ForwardSpinStep
//                         -> model StepSpin
//   ComboBox1Change       item picked -> ForwardTripKindPick -> model PickTripKind;
//                         text edited -> ForwardTripKindText -> model EditTripKindText
//   RadioButton1Click, RadioButton2Click
//                         button clicked -> ForwardRadioClick -> model CheckRadioButton1/2
//   Clear1Click           Clear0, Clear1 -> model Clear1Click
//   Button1Click          Button1, Exit1, Exit2 -> close()
//   Save1Click, Save2Click
//                         Save1, Save2 (checked by the menu first) -> the twin takes the mark
//   Open1Click (Open1, Open2), SaveAs1Click (SaveAs1, SaveAs1p), dropped files, the settings
//   file in FormCreate and FormCloseQuery -> FileCommands
//   Copy1Click (Copy1, Copy2), TXT1Click (TXT1, TXT2), Mail1Click (Mail1, Mail2),
//   CSV1Click (CSV1, CSV2) -> ReportCommands (the report's three outlets and the worksheet)
//   Chart1Click (Chart1, Chart2) -> CostChartWindow, made on first use; ShowModelState keeps it
//                         following the inputs, ScaleContents its text size, closing the window
//                         closes it
//   Plan1Click (Plan1, Plan2) -> PlanWindow, made on first use, the same way; FormCloseQuery has
//                         it keep its inputs in the settings file when the save-state option is on
//   DeskTopClick, StartUpClick, Menu1Click -> ShortcutCommands
//   Calc1Click, Help2Click, About1Click, Site1Click -> HelpMenuCommands
// After every forwarded change ShowModelState mirrors the whole model into the widgets (guarded
// so that nothing it sets re-enters the model) and carries out the model's effects (focus, caret,
// caption).
#pragma once

#include "model/comparison_form.h"
#include "platform/qt/services.h"
#include "ui/file_commands.h"
#include "ui/help_menu_commands.h"
#include "ui/last_folder.h"
#include "ui/report_commands.h"
#include "ui/result_label.h"
#include "ui/shortcut_commands.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace tarvola {

class AssistiveTabStops;
class CostChartWindow;
class EditableComboBox;
class GridPanel;
class LabeledEdit;
class PlanWindow;
class ResultAnnouncer;
class UpDown;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // `services`: the dialogs, boxes, shell, clipboard and clock the commands use.
  // `executablePath`: the running program, beside which the settings file and the help file lie
  // and which the shortcuts start.
  // `commandLineFile`: the data file named as the first argument (the path's bytes), empty for
  // none.
  TForm1(Services services, const QString& executablePath, std::string commandLineFile,
         QWidget* parent = nullptr);
  ~TForm1() override;

  // The input model the window shows. Whoever changes it from outside (loading a data file,
  // restoring the settings) calls ShowModelState afterwards.
  ComparisonForm& Model() { return model_; }
  const ComparisonForm& Model() const { return model_; }

  // Mirrors every control state of the model into the widgets and carries out the effects the
  // model recorded. Nothing it sets runs a rule again.
  void ShowModelState();

  // The client area: the window's contents inside the 4-pixel border, below the menu bar.
  QSize ClientSize() const;
  // The client size the resize rule recorded last (FBaseClientWidth × FBaseClientHeight).
  QSize BaseClientSize() const { return QSize(FBaseClientWidth, FBaseClientHeight); }
  // The window font's size in whole points (9 as designed; the resize rule rescales it).
  int WindowFontPoints() const { return windowFontPoints_; }

  // --- Controls, under their names in the form ---
  GridPanel* GridPanel1 = nullptr;        // the grid of lines behind the inputs and sentences
  QGroupBox* GroupBox1 = nullptr;         // ordinary tickets: fare, trip kind and trips
  QGroupBox* GroupBox2 = nullptr;         // coupon books: their price and tickets
  QGroupBox* GroupBox3 = nullptr;         // the commuter pass: its price
  ResultLabel* Label1 = nullptr;          // what ordinary tickets cost
  ResultLabel* Label2 = nullptr;          // what the coupon books cost
  ResultLabel* Label3 = nullptr;          // the pass: its price in trips
  ResultLabel* Label4 = nullptr;          // what the coupon books save
  ResultLabel* Label5 = nullptr;          // what the pass saves
  LabeledEdit* LabeledEdit1 = nullptr;    // the one-way fare, yen
  LabeledEdit* LabeledEdit2 = nullptr;    // the number of trips
  LabeledEdit* LabeledEdit3 = nullptr;    // a book's price as a number of fares
  LabeledEdit* LabeledEdit4 = nullptr;    // the tickets in one book
  LabeledEdit* LabeledEdit5 = nullptr;    // the pass price, yen
  LabeledEdit* LabeledEdit6 = nullptr;    // a book's price as an amount, yen
  EditableComboBox* ComboBox1 = nullptr;  // one way (片道) or round trip (往復)
  UpDown* UpDown2 = nullptr;              // steps the trips
  UpDown* UpDown3 = nullptr;              // steps the fares per book
  UpDown* UpDown4 = nullptr;              // steps the tickets per book
  QRadioButton* RadioButton1 = nullptr;   // a book's price given in fares
  QRadioButton* RadioButton2 = nullptr;   // a book's price given as an amount
  QPushButton* Button1 = nullptr;         // closes the window; shows the verdict

  // --- Menus: the menu bar, the context menu and every item (submenu items are the submenus'
  // actions; action->menu() gives the submenu). N1..N8 are separators. ---
  QMenuBar* MainMenu1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* File1 = nullptr;   // ファイル: the File menu
  QAction* Clear0 = nullptr;  // clears the inputs
  QAction* Open1 = nullptr;   // opens a data file
  QAction* N7 = nullptr;
  QAction* SaveAs1 = nullptr;  // saves the inputs as a data file
  QAction* Save3 = nullptr;    // the results submenu
  QAction* Mail1 = nullptr;    // results to the mail program
  QAction* Copy1 = nullptr;    // results to the clipboard
  QAction* N5 = nullptr;
  QAction* TXT1 = nullptr;    // results as a text report
  QAction* CSV1 = nullptr;    // results as the CSV worksheet
  QAction* Chart1 = nullptr;  // opens the chart window
  QAction* Plan1 = nullptr;   // opens the commute plan window
  QAction* N1 = nullptr;
  QAction* S1 = nullptr;        // the shortcuts submenu
  QAction* DeskTop = nullptr;   // a shortcut on the desktop
  QAction* StartUp = nullptr;   // a shortcut in the autostart folder
  QAction* Menu1 = nullptr;     // a shortcut in the applications menu
  QAction* Exit1 = nullptr;     // closes the window
  QAction* Setting1 = nullptr;  // 設定: the Settings menu
  QAction* Save1 = nullptr;     // keep the window and inputs at close (checkable)
  QAction* Help1 = nullptr;     // ヘルプ: the Help menu
  QAction* Calc1 = nullptr;     // starts the desktop's calculator
  QAction* N3 = nullptr;
  QAction* Help2 = nullptr;   // opens the help file
  QAction* About1 = nullptr;  // the About box
  QAction* N8 = nullptr;
  QAction* Site1 = nullptr;   // opens the home page
  QAction* Clear1 = nullptr;  // context menu twin of Clear0
  QAction* Open2 = nullptr;   // twin of Open1
  QAction* N4 = nullptr;
  QAction* SaveAs1p = nullptr;  // twin of SaveAs1
  QAction* Save4 = nullptr;     // twin of Save3
  QAction* Copy2 = nullptr;     // twin of Copy1
  QAction* Mail2 = nullptr;     // twin of Mail1
  QAction* N6 = nullptr;
  QAction* TXT2 = nullptr;    // twin of TXT1
  QAction* CSV2 = nullptr;    // twin of CSV1
  QAction* Chart2 = nullptr;  // twin of Chart1
  QAction* Plan2 = nullptr;   // twin of Plan1
  QAction* N2 = nullptr;
  QAction* Save2 = nullptr;  // twin of Save1
  QAction* Exit2 = nullptr;  // twin of Exit1

  // --- Menu and button handlers ---
  void Button1Click();
  void Clear1Click();
  void Save1Click();
  void Save2Click();
  void Open1Click();
  void SaveAs1Click();
  void Mail1Click();
  void Copy1Click();
  void TXT1Click();
  void CSV1Click();
  void Chart1Click();
  void Plan1Click();
  void DeskTopClick();
  void StartUpClick();
  void Menu1Click();
  void Calc1Click();
  void Help2Click();
  void About1Click();
  void Site1Click();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void FormResize();
  // Runs before the window closes, whichever way closing was asked for; writing the settings
  // file belongs here. Returning false keeps the window open.
  bool FormCloseQuery();

  void BuildControls();
  void BuildGroupBox1();
  void BuildGroupBox2();
  void BuildGroupBox3();
  // The menus are built from tables of MenuRow (tform1.cpp), which also connect every item.
  struct MenuRow;
  void BuildMainMenu();
  void BuildPopupMenu();
  void AddMenuRows(QWidget* top, std::span<const MenuRow> rows);
  // Check marks shown only while checked, and unique accelerators whenever the level opens.
  void FinishMenuLevel(QMenu* level);
  void ConnectSignals();
  void KeepAcceleratorsUnique(QMenu* level);
  LabeledEdit* MakeEdit(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        int labelSpacing);
  ResultLabel* MakeResultLabel(QWidget* parent, const char* name, QRect geometry);
  // Names and descriptions for assistive technology, the result sentences as Tab stops while a
  // screen reader runs, and the notice of changed results.
  void DescribeControls();
  UpDown* MakeUpDown(QWidget* parent, const char* name, QRect geometry, LabeledEdit* associate);
  QRadioButton* MakeRadioButton(QWidget* parent, const char* name, QRect geometry);

  // The user's changes, handed to the model and mirrored back.
  void ForwardEditText(EditId edit, const QString& text);
  void ForwardSpinStep(SpinId spin, int delta);
  void ForwardTripKindPick(int index);
  void ForwardTripKindText(const QString& text, bool characterTyped);
  void ForwardRadioClick(QRadioButton* button);

  // The controls that show the model's states, by the model's names for them.
  void IndexControlsByModelId();
  LabeledEdit* EditFor(EditId edit) const;
  UpDown* SpinFor(SpinId spin) const;
  ResultLabel* LabelFor(LabelId label) const;
  QAction* ActionFor(ResultCommand command) const;

  void ShowEdit(LabeledEdit* edit, const EditState& state);
  void ShowTripKind();
  void ShowRadioButtons();
  void ShowChartState();
  // The whole sentences the result labels read as, and the verdict as the button's description;
  // the ones that changed are spoken wherever the focus is.
  void ShowSpokenResults();
  void CarryOutEffects(const std::vector<FormEffect>& effects);

  // Resize rule helpers.
  std::optional<int> TargetClientHeight() const;
  void ScheduleHeightFollowingWidth();
  void FollowWidthWithHeight();
  void ScaleContents(int m, int d);
  void FitSpinsToEdits();
  void ArrangeClientArea();
  int FontBoundHeight() const;

  ComparisonForm model_;
  Services services_;
  tarvola::LastFolder LastFolder;  // where every file dialog opens
  std::string commandLineFile_;
  FileCommands fileCommands_;
  ReportCommands reportCommands_;
  ShortcutCommands shortcutCommands_;
  HelpMenuCommands helpMenuCommands_;
  CostChartWindow* chartWindow_ = nullptr;  // made by the first Chart1Click
  PlanWindow* planWindow_ = nullptr;        // made by the first Plan1Click
  bool mirroring_ = false;
  bool heightFollowPending_ = false;

  std::int32_t FBaseClientHeight = 0;
  std::int32_t FBaseClientWidth = 0;
  std::array<LabeledEdit*, kEditCount> editsById_{};
  std::array<UpDown*, kSpinCount> spinsById_{};
  std::array<ResultLabel*, kLabelCount> labelsById_{};
  std::array<QAction*, kResultCommandCount> actionsById_{};
  std::array<LabeledEdit*, kEditCount> FNumberEdits{};  // the six edits that take the number style
  std::vector<QWidget*> scaledControls_;  // everything inside the group boxes but caption labels
  std::unique_ptr<AssistiveTabStops> assistiveTabStops_;
  ResultAnnouncer* resultAnnouncer_ = nullptr;  // speaks changed results wherever the focus is
  int windowFontPoints_;
};

}  // namespace tarvola
