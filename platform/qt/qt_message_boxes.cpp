// Qt message boxes with Japanese button captions.
#include "platform/qt/qt_message_boxes.h"

#include "platform/qt/error_box_text.h"
#include "platform/qt/qt_text.h"

#include <QAbstractButton>
#include <QApplication>

namespace tarvola {
namespace {

// Builds the box with the active window as parent (none gives a centred box) and runs it modally;
// exec returns the standard button that closed it, and the unique_ptr deletes the box on return.
int ShowModal(MessageBoxKind kind, const QString& text) {
  const std::unique_ptr<QMessageBox> box =
      BuildMessageBox(kind, text, QApplication::activeWindow());
  return box->exec();
}

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(MessageBoxKind kind, const QString& text,
                                             QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setTextFormat(Qt::PlainText);  // paths and messages are shown as they are, never as markup
  box->setText(text);
  switch (kind) {
    case MessageBoxKind::Notice:
      box->setIcon(QMessageBox::NoIcon);
      box->setWindowTitle(QCoreApplication::applicationName());
      box->setStandardButtons(QMessageBox::Ok);
      break;
    case MessageBoxKind::Question:
      box->setIcon(QMessageBox::Question);
      box->setWindowTitle(QStringLiteral("確認"));
      box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box->setDefaultButton(QMessageBox::Yes);
      // Captions are replaced only after setStandardButtons, because button() returns the buttons
      // that call created; the "(&Y)" and "(&N)" keep Alt+Y and Alt+N as accelerators.
      box->button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
      box->button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
      break;
    case MessageBoxKind::Error:
      box->setIcon(QMessageBox::Critical);
      box->setWindowTitle(QCoreApplication::applicationName());
      // Replaces the text set above with what ErrorBoxText makes of it, passing through UTF-8
      // because that function takes and gives Qt-free text.
      box->setText(FromUtf8(ErrorBoxText(ToUtf8(text))));
      box->setStandardButtons(QMessageBox::Ok);
      break;
  }
  return box;
}

void QtMessageBoxes::Notice(const QString& text) {
  ShowModal(MessageBoxKind::Notice, text);
}

bool QtMessageBoxes::Question(const QString& text) {
  // Only the Yes button counts as true; No or any other way of closing the box gives false.
  return ShowModal(MessageBoxKind::Question, text) == QMessageBox::Yes;
}

void QtMessageBoxes::Error(const QString& message) {
  ShowModal(MessageBoxKind::Error, message);
}

}  // namespace tarvola
