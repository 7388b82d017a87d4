// An editable drop-down box that reports each edit of its text by the user.
#include "ui/editable_combo_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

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
  connect(lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& text) { emit textEditedByUser(text, characterTyped_); });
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
