// The window "回数ごとの比較": the cost chart of the main window's inputs and, below it, the
// break-even sentences, following every change of the inputs. It saves the chart as SVG (the
// bytes `tarvola-cli chart` writes for the same inputs) and as PNG. The main window makes it on
// first use and closes it when it closes itself.
#pragma once

#include "core/break_even.h"
#include "output/cost_chart_geometry.h"
#include "platform/qt/services.h"
#include "ui/last_folder.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace tarvola {

// The chart drawn to the widget's size in the palette's colours. It takes the focus, so that a
// screen reader reaches the picture and reads its text alternative.
class CostChartView : public QWidget {
  Q_OBJECT

 public:
  explicit CostChartView(QWidget* parent);

  void SetGeometry(CostChartGeometry chart);
  const CostChartGeometry& Geometry() const { return chart_; }
  // The preferred size is the chart's canvas times `scale`.
  void SetScale(double scale);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CostChartGeometry chart_;
  double scale_ = 1;
};

class CostChartWindow : public QWidget {
  Q_OBJECT

 public:
  // `lastFolder` is the main window's LastFolder: the save dialogs open there and a saved file
  // moves it to its folder.
  CostChartWindow(Services services, LastFolder& lastFolder, QWidget* parent);

  // Draws the chart and writes the sentences for `inputs`.
  void ShowInputs(const ComparisonInputs& inputs);

  // Shows the text in `font` (the main window's, which its resize rule scales) and the picture
  // at the same scale, so that its labels keep their size beside the text; the window grows to
  // its new size as far as the screen allows.
  void FollowFont(const QFont& font);

  // Gives the window its preferred size, as far as the screen's free area allows.
  void FitToScreen();

  // The figures, the trip range and the sentences shown now.
  const BreakEven& Figures() const { return figures_; }
  int MaxTrips() const { return view_->Geometry().maxTrips; }
  QString SentencesText() const;

  // Ask for a file and write the chart into it.
  void SaveSvg();
  void SavePng();

 private:
  // The part of the window's screen that panels leave free.
  QRect FreeScreenArea() const;
  void SaveAs(const QString& filter, const QString& extension, QString& lastName,
              const std::function<std::string()>& bytes);

  Services services_;
  LastFolder& lastFolder_;
  BreakEven figures_;
  CostChartView* view_ = nullptr;
  QLabel* sentences_ = nullptr;
  QPushButton* saveSvg_ = nullptr;
  QPushButton* savePng_ = nullptr;
  QPushButton* close_ = nullptr;
  // Each save dialog offers the name chosen the time before.
  QString svgName_;
  QString pngName_;
};

}  // namespace tarvola
