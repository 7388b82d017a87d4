// An editable drop-down box that reports each edit of its text by the user, telling whether a
// character was typed (as opposed to Backspace, Delete, cutting or pasting). Completion is left
// to whoever handles the report; the box does not complete, insert or select anything by itself.
#pragma once

#include <QComboBox>

namespace tarvola {

class EditableComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit EditableComboBox(QWidget* parent);

  // Selects the text after its first typedLength characters: the part a completion added, so
  // that the next typed character replaces it.
  void SelectCompletion(int typedLength);

 signals:
  void textEditedByUser(const QString& text, bool characterTyped);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  bool characterTyped_ = false;
};

}  // namespace tarvola
