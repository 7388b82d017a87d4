// The window "通勤プラン": what to buy, and when, over a period of months. Its inputs start from
// the main window's and stay the user's once changed (PlanForm); every change computes the plan
// again and shows the cheapest one as a timeline, each way alone with the days a month from which
// each pass pays, and the plan's sentences, or a message naming the input to put right. It saves
// the month table as CSV and the picture as SVG and PNG. The main window makes it on first use,
// keeps it following its inputs and closes it when it closes itself.
#pragma once

#include "core/comparison.h"
#include "platform/qt/services.h"
#include "platform/system/failure.h"
#include "ui/last_folder.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;

namespace tarvola {

// Declared only: their headers bring the calendar's <compare>, which moc cannot read.
class PlanForm;
struct CommutePlanResult;
struct PlanPictureGeometry;

// The timeline drawn to the widget's size in the palette's colours. It takes the focus, so that
// a screen reader reaches its description, the plan in words.
class PlanPictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PlanPictureView(QWidget* parent);
  ~PlanPictureView() override;

  void SetPicture(PlanPictureGeometry picture);
  const PlanPictureGeometry& Picture() const { return *picture_; }
  QSize sizeHint() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<PlanPictureGeometry> picture_;
};

class PlanWindow : public QWidget {
  Q_OBJECT

 public:
  // `lastFolder` is the main window's LastFolder: the save dialogs open there and a saved file
  // moves it to its folder. The inputs the user set in an earlier session are read from the
  // settings file at `settingsPath` (bytes) now.
  PlanWindow(Services services, LastFolder& lastFolder, const std::string& settingsPath,
             QWidget* parent);
  ~PlanWindow() override;

  // The main window's inputs: the start values of every input the user has not set.
  void ShowComparison(const ComparisonInputs& inputs);

  // Writes the inputs the user set into the settings file at `settingsPath` (bytes); an error box
  // when it cannot be written.
  void KeepInputs(const std::string& settingsPath);

  const PlanForm& Form() const { return *form_; }
  // The plan shown now; null while an input is refused.
  const CommutePlanResult* Plan() const { return plan_.get(); }
  // The message that names the refused input; empty while a plan is shown.
  QString RefusalText() const;
  QString BestTotalText() const;
  QString SentencesText() const;

  // Ask for a file and write the month table, or the picture, into it.
  void SaveCsv();
  void SaveSvg();
  void SavePng();

 protected:
  // Up, Down, Page Up and Page Down on the sentences scroll them.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building, one group of inputs at a time; each control is named after its input.
  QWidget* BuildPeriodGroup();
  QWidget* BuildFaresGroup();
  QWidget* BuildCouponGroup();
  QWidget* BuildPassGroup();
  QWidget* BuildResults();
  QLineEdit* AddTextInput(QFormLayout* form, std::string_view input, const QString& caption,
                          const QString& unit);
  void ConnectSignals();

  // A change by the user, into the form and back.
  void ForwardText(std::string_view input, const QString& text);
  void ForwardWeekdays();
  void ForwardPointsPreset(int index);
  void ForwardBookPriceMode(bool inAmount);
  // Mirrors the form's texts into the controls (guarded, so that nothing set runs a change).
  void ShowForm();
  void ShowBookPrice();
  void Recompute();
  void ShowPlan(const CommutePlanResult& plan);
  void ShowRefusal(const QString& message);

  void SaveAs(const QString& filter, const QString& extension, QString& lastName,
              const std::function<std::optional<Failure>(const std::string& path)>& write);

  Services services_;
  LastFolder& lastFolder_;
  std::unique_ptr<PlanForm> form_;
  std::unique_ptr<CommutePlanResult> plan_;
  bool mirroring_ = false;
  bool bookPriceInAmount_ = false;  // which of the two book prices the radio buttons choose

  static constexpr std::size_t kInputCount = 17;      // kPlanInputNames.size()
  std::array<QLineEdit*, kInputCount> textInputs_{};  // by index of kPlanInputNames
  std::array<QCheckBox*, 7> weekdays_{};              // Monday first
  QCheckBox* holidaysOff_ = nullptr;
  QSpinBox* ridesPerDay_ = nullptr;
  QComboBox* pointsPreset_ = nullptr;
  QRadioButton* faresMode_ = nullptr;
  QRadioButton* amountMode_ = nullptr;
  QButtonGroup* bookPriceModes_ = nullptr;
  QSpinBox* bookMonths_ = nullptr;

  QLabel* refusal_ = nullptr;
  QLabel* bestTotal_ = nullptr;
  PlanPictureView* view_ = nullptr;
  QTableWidget* ways_ = nullptr;
  QLabel* sentences_ = nullptr;
  QScrollArea* sentencesArea_ = nullptr;
  QPushButton* saveCsv_ = nullptr;
  QPushButton* saveSvg_ = nullptr;
  QPushButton* savePng_ = nullptr;
  QPushButton* close_ = nullptr;
  // Each save dialog offers the name chosen the time before.
  QString csvName_;
  QString svgName_;
  QString pngName_;
};

}  // namespace tarvola
