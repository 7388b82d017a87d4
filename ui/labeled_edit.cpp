// A one-line edit with a caption label on its right, the typing rules of the number edits and a
// limit on typed length that leaves text set by the program alone.
#include "ui/labeled_edit.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace tarvola {
namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kDelete = 127;

bool IsControlCharacter(char32_t c) {
  return c < 0x20 || c == kDelete;
}

}  // namespace

LabeledEdit::LabeledEdit(QWidget* parent) : QLineEdit(parent), label_(new QLabel(parent)) {
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Dropped text would bypass the typing rules, and dropped files belong to the window.
  setAcceptDrops(false);
  connect(this, &QLineEdit::textChanged, this, &LabeledEdit::KeepQtLimitAboveText);
}

LabeledEdit::~LabeledEdit() {
  delete label_;
}

void LabeledEdit::SetCaption(const QString& caption) {
  label_->setText(caption);
  PlaceLabel();
}

void LabeledEdit::SetLabelSpacing(int spacing) {
  labelSpacing_ = spacing;
  PlaceLabel();
}

void LabeledEdit::PlaceLabel() {
  if (!label_) return;
  label_->adjustSize();
  label_->move(x() + width() + labelSpacing_, y() + (height() - label_->height()) / 2);
}

void LabeledEdit::SetTypingLimit(int limit) {
  typingLimit_ = std::max(0, limit);
  KeepQtLimitAboveText();
}

void LabeledEdit::SetProgramText(const QString& text) {
  // QLineEdit's own limit would cut the text; raise it first.
  setMaxLength(std::max(maxLength(), static_cast<int>(text.size())));
  setText(text);
}

void LabeledEdit::SetNumberStyle() {
  setAlignment(Qt::AlignCenter);
  digitsOnly_ = true;
  // A number edit takes single-byte digits only; composed characters would bypass the filter.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

void LabeledEdit::SetKeyFilter(std::function<bool(char32_t)> filter) {
  keyFilter_ = std::move(filter);
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

std::optional<char32_t> LabeledEdit::TypedCharacter(const QKeyEvent& event) {
  const int key = event.key();
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char32_t>(key - Qt::Key_A + 1);
    if (key == Qt::Key_BracketLeft) return 27;
    if (key == Qt::Key_Backslash) return 28;
    if (key == Qt::Key_BracketRight) return 29;
    if (key == Qt::Key_Backspace) return kDelete;
    return std::nullopt;
  }
  // The Delete key removes text but types no character, although some systems report one.
  if (key == Qt::Key_Delete || event.text().isEmpty()) return std::nullopt;
  const QList<uint> codePoints = event.text().toUcs4();
  if (codePoints.isEmpty()) return std::nullopt;
  return static_cast<char32_t>(codePoints.front());
}

QRect LabeledEdit::CharacterRect(int offset) const {
  const QString shown = text();
  if (offset < 0 || offset >= shown.size()) return {};
  // Measured from the caret, whose place already holds the alignment and the scrolled offset.
  const QFontMetrics metrics(font());
  const QRect caret = cursorRect();
  const int left = caret.center().x() - metrics.horizontalAdvance(shown.left(cursorPosition())) +
                   metrics.horizontalAdvance(shown.left(offset));
  return {left, caret.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height()};
}

bool LabeledEdit::AcceptsTypedCharacter(char32_t typed) const {
  if (keyFilter_ && !keyFilter_(typed)) return false;
  if (digitsOnly_ && (typed >= 0x20 || typed == kDelete) && !(typed >= U'0' && typed <= U'9')) {
    return false;
  }
  return true;
}

void LabeledEdit::keyPressEvent(QKeyEvent* event) {
  const std::optional<char32_t> typed = TypedCharacter(*event);
  if (typed) {
    if (!AcceptsTypedCharacter(*typed)) {
      event->accept();
      return;
    }
    if (*typed == kBackspace && event->key() != Qt::Key_Backspace) {
      // Ctrl+H types the Backspace character, which an edit treats as the Backspace key.
      backspace();
      event->accept();
      return;
    }
    const int keptLength = static_cast<int>(text().size() - selectedText().size());
    if (!IsControlCharacter(*typed) && typingLimit_ > 0 && keptLength >= typingLimit_) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void LabeledEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (!label_) return;
  if (event->type() == QEvent::EnabledChange) label_->setEnabled(isEnabled());
  if (event->type() == QEvent::FontChange) PlaceLabel();
}

void LabeledEdit::moveEvent(QMoveEvent* event) {
  QLineEdit::moveEvent(event);
  PlaceLabel();
}

void LabeledEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  PlaceLabel();
}

void LabeledEdit::KeepQtLimitAboveText() {
  // QLineEdit's limit applies to typing and pasting but also cuts text set by the program, so
  // it never goes below the current text; typing is checked against the real limit above.
  const int textLength = static_cast<int>(text().size());
  const int limit =
      typingLimit_ > 0 ? std::max(typingLimit_, textLength) : std::max(textLength, 32767);
  if (maxLength() != limit) setMaxLength(limit);
}

}  // namespace tarvola
