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

  // Leaves no item selected while the line keeps the text the user's edit gave it, and keeps
  // that edit undoable: QComboBox empties the line for no item, which wipes its undo history,
  // so the edit is made once more as one step of the line's history. Outside a user's edit it
  // simply selects no item.
  void SelectNoItemKeepingEdit();

 signals:
  void textEditedByUser(const QString& text, bool characterTyped);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  bool characterTyped_ = false;
  bool inUserEdit_ = false;  // while textEditedByUser is handled
  QString shownText_;        // the line's text, and the one before its last change
  QString previousText_;
  QString textBeforeEdit_;
};

}  // namespace tarvola
