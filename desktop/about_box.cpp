// The About box's layout, buttons and gradient background.
#include "desktop/about_box.h"

#include "platform/qt/qt_text.h"
#include "resources/about_texts.h"
#include "resources/app_texts.h"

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

namespace tarvola {
namespace {

// The channel value on `line` of a gradient from `top` on line 0 to `bottom` on `lastLine`.
int Interpolated(int top, int bottom, int line, int lastLine) {
  if (lastLine == 0) return top;
  return top + static_cast<int>(std::lround(static_cast<double>(bottom - top) * line / lastLine));
}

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
    const QColor colour(Interpolated(top.red(), bottom.red(), line, lastLine),
                        Interpolated(top.green(), bottom.green(), line, lastLine),
                        Interpolated(top.blue(), bottom.blue(), line, lastLine));
    painter.fillRect(QRect(area.left(), area.top() + line, area.width(), 1), colour);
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

  // The label paints no background of its own, so the gradient shows behind the text; the text
  // is black whatever the desktop's colours, as the gradient starts white.
  auto* textLabel = new QLabel(this);
  textLabel->setTextFormat(Qt::PlainText);
  textLabel->setText(AboutBoxText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  QPalette textPalette = textLabel->palette();
  textPalette.setColor(QPalette::WindowText, Qt::black);
  textLabel->setPalette(textPalette);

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

}  // namespace tarvola
