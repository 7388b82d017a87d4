// The About box's layout, buttons and gradient background.
#include "ui/about_box.h"

#include "platform/qt/qt_text.h"
#include "resources/about_texts.h"
#include "resources/app_texts.h"
#include "ui/colour_contrast.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvola {
namespace {

// The channel value on `line` of a gradient from `top` on line 0 to `bottom` on `lastLine`.
int Interpolated(int top, int bottom, int line, int lastLine) {
  if (lastLine == 0) return top;
  return top + static_cast<int>(std::lround(static_cast<double>(bottom - top) * line / lastLine));
}

QColor GradientColour(const QColor& top, const QColor& bottom, int line, int lastLine) {
  return QColor(Interpolated(top.red(), bottom.red(), line, lastLine),
                Interpolated(top.green(), bottom.green(), line, lastLine),
                Interpolated(top.blue(), bottom.blue(), line, lastLine));
}

// The box's text, transparent over the gradient: black where the gradient is light, white on the
// lines of the box where it has grown dark, so that the text stays readable whatever colour the
// gradient ends in. With most colours the whole text is black.
class GradientTextLabel : public QLabel {
 public:
  // `whiteFrom` gives the first line of the box on which the text is white.
  GradientTextLabel(QWidget* box, std::function<int()> whiteFrom)
      : QLabel(box), whiteFrom_(std::move(whiteFrom)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int split = std::clamp(whiteFrom_() - y(), 0, height());
    const struct {
      QRect band;
      QColor colour;
    } bands[] = {{QRect(0, 0, width(), split), Qt::black},
                 {QRect(0, split, width(), height() - split), Qt::white}};
    for (const auto& [band, colour] : bands) {
      if (band.isEmpty()) continue;
      painter.setClipRect(band);
      QPalette textPalette = palette();
      textPalette.setColor(QPalette::WindowText, colour);
      style()->drawItemText(&painter, contentsRect(), alignment(), textPalette, isEnabled(), text(),
                            QPalette::WindowText);
    }
  }

 private:
  std::function<int()> whiteFrom_;
};

}  // namespace

QString AboutBoxText() {
  const QString lineEnd = QStringLiteral("\r\n");
  return FromUtf8(AppCaption) + " " + FromUtf8(AppVersion) + lineEnd + lineEnd +
         FromUtf8(RightsNotice) + lineEnd + FromUtf8(ContactAddress) + lineEnd +
         FromUtf8(HomePageAddress) + lineEnd;
}

QColor ColourFromValue(std::uint32_t value) {
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

void FillVerticalGradient(QPainter& painter, const QRect& area, const QColor& top,
                          const QColor& bottom) {
  const int lastLine = area.height() - 1;
  for (int line = 0; line <= lastLine; ++line) {
    painter.fillRect(QRect(area.left(), area.top() + line, area.width(), 1),
                     GradientColour(top, bottom, line, lastLine));
  }
}

AboutBox::AboutBox(const QIcon& icon, std::function<QColor()> nextBottomColour, QWidget* parent)
    : QDialog(parent),
      nextBottomColour_(std::move(nextBottomColour)),
      okButton_(new QPushButton(QStringLiteral("&OK"), this)),
      homePageButton_(new QPushButton(QStringLiteral("&HomePage"), this)) {
  setWindowTitle(QStringLiteral("バージョン情報"));

  auto* iconLabel = new QLabel(this);
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  iconLabel->setPixmap(icon.pixmap(iconSize, iconSize));
  iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  // The label paints no background of its own, so the gradient shows behind the text; the text's
  // colours follow the gradient, not the desktop's palette.
  auto* textLabel = new GradientTextLabel(this, [this] { return FirstLineForWhiteText(); });
  textLabel->setTextFormat(Qt::PlainText);
  textLabel->setText(AboutBoxText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

  okButton_->setDefault(true);
  okButton_->setFocus();
  const int buttonWidth =
      std::max(okButton_->sizeHint().width(), homePageButton_->sizeHint().width());
  okButton_->setFixedWidth(buttonWidth);
  homePageButton_->setFixedWidth(buttonWidth);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(homePageButton_, &QPushButton::clicked, this, [this] { done(kHomePageResult); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(homePageButton_);
  buttons->addStretch();

  auto* layout = new QGridLayout(this);
  layout->addWidget(iconLabel, 0, 0);
  layout->addWidget(textLabel, 0, 1);
  layout->addLayout(buttons, 1, 0, 1, 2);
  layout->setHorizontalSpacing(16);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutBox::showEvent(QShowEvent* event) {
  // The window exists from the first show on; installing the filter again replaces it.
  windowHandle()->installEventFilter(this);
  QDialog::showEvent(event);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  // Marked for painting before the window handles the exposure, which then paints instead of
  // copying.
  if (watched == windowHandle() && event->type() == QEvent::Expose) update();
  return QDialog::eventFilter(watched, event);
}

void AboutBox::paintEvent(QPaintEvent* event) {
  if (!bottomColour_.isValid() || event->rect().contains(rect())) {
    bottomColour_ = nextBottomColour_();
  }
  QPainter painter(this);
  FillVerticalGradient(painter, rect(), Qt::white, bottomColour_);
}

int AboutBox::FirstLineForWhiteText() const {
  if (!bottomColour_.isValid()) return height();
  // Every channel falls from white towards the bottom colour, so the gradient only darkens.
  for (int line = 0; line < height(); ++line) {
    const QColor background = GradientColour(Qt::white, bottomColour_, line, height() - 1);
    if (ReadableTextColour(background) == QColor(Qt::white)) return line;
  }
  return height();
}

}  // namespace tarvola
