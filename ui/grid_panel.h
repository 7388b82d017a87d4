// A one-column layout grid whose rows take fixed percentages of its height; each row holds one
// control that fills its cell less the cell's margins.
#pragma once

#include <QMargins>
#include <QWidget>

#include <span>
#include <vector>

namespace tarvola {

// Divides a total into rows by percentages: each value is taken relative to the sum of all
// values, each row gets the integer part of total × share, and the pixels that remain go to the
// last row. An empty list gives no rows; a sum that is not positive gives every pixel to the last.
std::vector<int> DivideByPercentages(int total, std::span<const double> percentages);

class GridPanel : public QWidget {
 public:
  explicit GridPanel(QWidget* parent = nullptr);

  // Appends a row of the given percentage holding control (which becomes a child of the grid).
  void AddRow(double percentage, QWidget* control, QMargins margins);

  // Row heights for the grid's current height.
  std::vector<int> RowHeights() const;

  // Places every row's control into its cell; runs by itself whenever the grid is resized.
  void Arrange();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Row {
    double percentage;
    QWidget* control;
    QMargins margins;
  };
  std::vector<Row> rows_;
};

}  // namespace tarvola
