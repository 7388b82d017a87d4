// The chart window: the view, the sentences, the save buttons and Escape to close.
#include "ui/cost_chart_window.h"

#include "output/break_even_text.h"
#include "output/cost_chart.h"
#include "platform/qt/qt_text.h"
#include "platform/system/atomic_file_write.h"
#include "resources/app_texts.h"
#include "ui/cost_chart_painter.h"
#include "ui/file_write_confirmation.h"
#include "ui/window_font.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvola {
namespace {

constexpr int kPngScale = 2;  // the PNG at twice the canvas size, sharp on dense screens

// The PNG is encoded into memory, so it goes through the same atomic file write as the SVG's
// bytes. It uses PaperColours rather than the palette, so the file does not depend on the theme.
std::string PngBytes(const CostChartGeometry& chart) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  CostChartImage(chart, kPngScale).save(&buffer, "PNG");
  return bytes.toStdString();
}

}  // namespace

CostChartView::CostChartView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CostChartView"));
  setAccessibleName(QStringLiteral("回数ごとの金額のグラフ"));
  setFocusPolicy(Qt::StrongFocus);
  // The minimum is half the canvas, so the picture can shrink to half its designed scale but no
  // further.
  setMinimumSize(static_cast<int>(kChartWidth / 2), static_cast<int>(kChartHeight / 2));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CostChartView::SetGeometry(CostChartGeometry chart) {
  chart_ = std::move(chart);
  // update only schedules a repaint; chart_ is read in paintEvent.
  update();
}

void CostChartView::SetScale(double scale) {
  scale_ = scale;
  // updateGeometry tells the layout that sizeHint changed; the window's own size is handled in
  // FollowFont.
  updateGeometry();
}

QSize CostChartView::sizeHint() const {
  return {static_cast<int>(kChartWidth * scale_), static_cast<int>(kChartHeight * scale_)};
}

void CostChartView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The chart is fitted into the whole widget rectangle.
  PaintCostChart(painter, QRectF(rect()), chart_, PaletteColours(palette()));
  // Reached by the keyboard, the picture shows a frame in the highlight colour; the style's focus
  // frame would tint the whole picture.
  if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  painter.resetTransform();
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  painter.setBrush(Qt::NoBrush);
  // A 2-pixel pen is centred on its path, so insetting the rectangle by 1 keeps the frame wholly
  // inside the widget.
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

CostChartWindow::CostChartWindow(Services services, LastFolder& lastFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services), lastFolder_(lastFolder) {
  setObjectName(QStringLiteral("ChartWindow"));
  setWindowTitle(QStringLiteral("回数ごとの比較 - ") + FromUtf8(AppCaption));
  setAccessibleName(QStringLiteral("回数ごとの比較"));

  view_ = new CostChartView(this);
  sentences_ = new QLabel(this);
  sentences_->setObjectName(QStringLiteral("BreakEvenSentences"));
  sentences_->setTextFormat(Qt::PlainText);
  sentences_->setWordWrap(true);
  sentences_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The sentences take the focus, so a keyboard user can reach them and select their text.
  sentences_->setFocusPolicy(Qt::StrongFocus);

  saveSvg_ = new QPushButton(QStringLiteral("SVGで保存(&S)..."), this);
  saveSvg_->setObjectName(QStringLiteral("SaveSvgButton"));
  savePng_ = new QPushButton(QStringLiteral("PNGで保存(&P)..."), this);
  savePng_->setObjectName(QStringLiteral("SavePngButton"));
  close_ = new QPushButton(QStringLiteral("閉じる(&C)"), this);
  close_->setObjectName(QStringLiteral("CloseButton"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(saveSvg_);
  buttons->addWidget(savePng_);
  // The stretch pushes the close button to the right edge, away from the save buttons.
  buttons->addStretch();
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  // A stretch of 1 gives the picture all the height the sentences and buttons leave free.
  layout->addWidget(view_, 1);
  layout->addWidget(sentences_);
  layout->addLayout(buttons);
  // The Tab order follows the layout from top to bottom and left to right: picture, sentences,
  // SVG, PNG, close.
  setTabOrder(view_, sentences_);
  setTabOrder(sentences_, saveSvg_);
  setTabOrder(saveSvg_, savePng_);
  setTabOrder(savePng_, close_);

  connect(saveSvg_, &QPushButton::clicked, this, &CostChartWindow::SaveSvg);
  connect(savePng_, &QPushButton::clicked, this, &CostChartWindow::SavePng);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Escape closes the window, just as the close button does.
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void CostChartWindow::ShowInputs(const ComparisonInputs& inputs) {
  // figures_ is computed first because the geometry, the sentences and SaveSvg all derive from it.
  figures_ = CalcBreakEven(inputs);
  view_->SetGeometry(LayOutCostChart(figures_, DefaultChartTrips(figures_)));
  QStringList lines;
  for (const std::string& sentence : BreakEvenSentences(figures_)) lines << FromUtf8(sentence);
  // The label shows one sentence per line; the accessible description joins them with spaces into
  // one passage.
  sentences_->setText(lines.join(QLatin1Char('\n')));
  // The picture's text alternative: what the sentences below it say.
  view_->setAccessibleDescription(lines.join(QLatin1Char(' ')));
}

void CostChartWindow::FollowFont(const QFont& font) {
  setFont(font);
  // The chart's labels are drawn for text of the designed size on its canvas. The main window's
  // font is asked for in pixels; the size asked for is the scale even where no font matches it.
  view_->SetScale(static_cast<double>(font.pixelSize()) / PointsToPixels(kDesignedFontPoints));
  // The window only grows: expandedTo keeps a larger current size, and boundedTo caps the result
  // at the free screen area. A hidden window is left as it is.
  if (isVisible()) resize(size().expandedTo(sizeHint()).boundedTo(FreeScreenArea().size()));
}

void CostChartWindow::FitToScreen() {
  resize(sizeHint().boundedTo(FreeScreenArea().size()));
}

QRect CostChartWindow::FreeScreenArea() const {
  const QScreen* shown = screen();
  // Without a screen, the result is the preferred size, so bounding by it changes nothing.
  return shown ? shown->availableGeometry() : QRect(QPoint(), sizeHint());
}

QString CostChartWindow::SentencesText() const {
  return sentences_->text();
}

void CostChartWindow::SaveSvg() {
  // The SVG is built from the current figures and the trip range the view shows now, and only when
  // the write callback calls the lambda.
  SaveAs(QStringLiteral("SVGファイル(*.svg)|*.svg"), QStringLiteral("svg"), svgName_,
         [this] { return CostChartSvg(figures_, MaxTrips()); });
}

void CostChartWindow::SavePng() {
  SaveAs(QStringLiteral("PNGファイル(*.png)|*.png"), QStringLiteral("png"), pngName_,
         [this] { return PngBytes(view_->Geometry()); });
}

void CostChartWindow::SaveAs(const QString& filter, const QString& extension, QString& lastName,
                             const std::function<std::string()>& bytes) {
  // The write callback receives the chosen path and produces the bytes at that moment. Each format
  // passes its own name field, so the SVG and PNG dialogs remember separate names.
  SaveExport(services_.fileDialogs, services_.messageBoxes, lastFolder_, filter, extension,
             lastName, [&](const std::string& path) { return WriteFileAtomically(path, bytes()); });
}

}  // namespace tarvola
