// An editable drop-down box that reports each edit of its text by the user.
#include "ui/editable_combo_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <utility>

namespace tarvola {

EditableComboBox::EditableComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  lineEdit()->setAcceptDrops(false);
  // Left to itself, the box selects the item whose text the line holds when editing finishes
  // (focus leaving, Return) and reports that as a pick. Only a pick from the list or a typed
  // completion may select an item here, so that selection is switched off.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  connect(lineEdit(), &QLineEdit::textChanged, this,
          [this](const QString& text) { previousText_ = std::exchange(shownText_, text); });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    // Whichever of the two signals of the change came first, the text before it is known.
    textBeforeEdit_ = shownText_ == text ? previousText_ : shownText_;
    inUserEdit_ = true;
    emit textEditedByUser(text, characterTyped_);
    inUserEdit_ = false;
  });
}

void EditableComboBox::SelectNoItemKeepingEdit() {
  QLineEdit* line = lineEdit();
  const QString edited = line->text();
  const int cursor = line->cursorPosition();
  setCurrentIndex(-1);
  if (!inUserEdit_) return;
  line->setText(textBeforeEdit_);
  // The part the edit replaced, between what it left alone at both ends.
  const QString& before = textBeforeEdit_;
  const qsizetype shorter = std::min(before.size(), edited.size());
  qsizetype head = 0;
  while (head < shorter && before[head] == edited[head]) ++head;
  qsizetype tail = 0;
  while (tail < shorter - head &&
         before[before.size() - 1 - tail] == edited[edited.size() - 1 - tail]) {
    ++tail;
  }
  line->setSelection(static_cast<int>(head), static_cast<int>(before.size() - head - tail));
  line->insert(edited.mid(head, edited.size() - head - tail));
  line->setCursorPosition(cursor);
}

void EditableComboBox::SelectCompletion(int typedLength) {
  const int length = static_cast<int>(lineEdit()->text().size());
  if (typedLength < length) lineEdit()->setSelection(typedLength, length - typedLength);
}

void EditableComboBox::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  characterTyped_ = !commandKey && !text.isEmpty() && text.front().isPrint();
  QComboBox::keyPressEvent(event);
  characterTyped_ = false;
}

void EditableComboBox::inputMethodEvent(QInputMethodEvent* event) {
  characterTyped_ = !event->commitString().isEmpty();
  QComboBox::inputMethodEvent(event);
  characterTyped_ = false;
}

}  // namespace tarvola
