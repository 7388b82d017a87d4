// A one-line edit with a caption label on its right, the typing rules of the number edits and a
// limit on typed length that leaves text set by the program alone.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <optional>

namespace tarvola {

class LabeledEdit : public QLineEdit {
  Q_OBJECT

 public:
  // The caption label is created beside the edit, in the same parent.
  explicit LabeledEdit(QWidget* parent);
  ~LabeledEdit() override;

  // The caption label on the right: left = edit right edge + spacing, vertically centred on the
  // edit, sized to its text, enabled together with the edit.
  QLabel* EditLabel() const { return label_; }
  void SetCaption(const QString& caption);
  int LabelSpacing() const { return labelSpacing_; }
  void SetLabelSpacing(int spacing);
  void PlaceLabel();

  // The most characters the user may type (0: no limit). Text set by SetProgramText may be
  // longer; then nothing more can be typed until it is shorter than the limit.
  void SetTypingLimit(int limit);

  // Sets the text as the program does: not limited, not filtered, and not a user edit.
  void SetProgramText(const QString& text);

  // The number style: text centred, typed characters other than the digits 0 to 9 refused
  // (control characters such as Backspace and the editing shortcuts still pass; pasted text is
  // not filtered).
  void SetNumberStyle();

  // A filter that every typed character passes first; a refused character never reaches the
  // edit. Typed control characters (Ctrl+letter) are offered to it as their character codes.
  void SetKeyFilter(std::function<bool(char32_t)> filter);

  // The character a key press types, as the system's character message would carry it:
  // nothing for keys that type none (arrows, Delete, Insert, modifiers), the control code for
  // Ctrl+letter (Ctrl+V is 22) and Ctrl+Backspace (127), otherwise the first code point of the
  // event's text.
  static std::optional<char32_t> TypedCharacter(const QKeyEvent& event);

  // Where the character at `offset` is drawn, in the edit's coordinates; empty past the text.
  QRect CharacterRect(int offset) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool AcceptsTypedCharacter(char32_t typed) const;
  void KeepQtLimitAboveText();

  QPointer<QLabel> label_;
  int labelSpacing_ = 3;
  int typingLimit_ = 0;
  bool digitsOnly_ = false;
  std::function<bool(char32_t)> keyFilter_;
};

}  // namespace tarvola
