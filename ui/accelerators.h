// Keeps the accelerator letters of one menu level unique, the way a Japanese system shows them:
// items keep their letters in menu order; an item whose letter is already taken gets a new
// parenthesised accelerator "(&X)" in place of its own.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tarvola {

// The captions of one menu level as they are shown. Separators ("-" or empty) and captions
// without an accelerator pass unchanged. A caption whose accelerator letter (compared without
// regard to case) an earlier item holds loses its "(&X)" ending (or its "&") and gets a new
// "(&Y)": Y is the first single-byte letter or digit of the caption, left to right, that is not
// yet taken, or else the last character of "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ" not yet taken.
QStringList UniqueAccelerators(const QStringList& captions);

// Applies UniqueAccelerators to the actions of one menu level (a menu bar or a menu).
void ApplyUniqueAccelerators(QWidget* menuLevel);

}  // namespace tarvola
