// Keeps the accelerator letters of one menu level unique.
#include "ui/accelerators.h"

#include <QAction>
#include <QSet>
#include <QWidget>

#include <optional>

namespace tarvola {
namespace {

// Position of the accelerator's '&' ("&&" is a literal ampersand), or -1.
qsizetype AcceleratorMarker(const QString& caption) {
  // The loop stops one character short of the end, so a trailing lone '&' marks nothing; each "&&"
  // pair is skipped whole, so in "A&&&B" the marker is the third '&'.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return i;
  }
  return -1;
}

// Only ASCII letters and digits count, so kana, kanji or full-width letters in a caption are never
// chosen.
bool IsSingleByteLetterOrDigit(QChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The caption without its accelerator, and where a new "(&X)" goes: in place of a
// parenthesised accelerator, else at the end (before a trailing "...").
struct StrippedCaption {
  QString text;
  qsizetype insertAt;
};

StrippedCaption StripAccelerator(const QString& caption, qsizetype marker) {
  // A caption such as "ファイル(&F)" has its marker at 5, so characters 4 to 7 are removed and the new
  // "(&X)" goes back at 4.
  if (marker > 0 && caption[marker - 1] == u'(' && marker + 2 < caption.size() &&
      caption[marker + 2] == u')') {
    QString text = caption;
    text.remove(marker - 1, 4);
    return {text, marker - 1};
  }
  QString text = caption;
  text.remove(marker, 1);
  // In "開く..." the new accelerator goes before the dots, at size - 3.
  const qsizetype insertAt = text.endsWith(QStringLiteral("...")) ? text.size() - 3 : text.size();
  return {text, insertAt};
}

std::optional<QChar> FreeAccelerator(const QString& text, const QSet<QChar>& taken) {
  for (const QChar c : text) {
    // Letters are stored and compared in upper case, so "&f" and "&F" clash.
    if (IsSingleByteLetterOrDigit(c) && !taken.contains(c.toUpper())) return c.toUpper();
  }
  static const QString kFallback = QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // The fallback is searched from its end, so Z is tried first and the digits last.
  for (qsizetype i = kFallback.size() - 1; i >= 0; --i) {
    if (!taken.contains(kFallback[i])) return kFallback[i];
  }
  return std::nullopt;
}

}  // namespace

QStringList UniqueAccelerators(const QStringList& captions) {
  QStringList shown;
  shown.reserve(captions.size());
  QSet<QChar> taken;
  for (const QString& caption : captions) {
    const qsizetype marker = AcceleratorMarker(caption);
    // Separators and captions without a marker reserve no letter.
    if (caption == QStringLiteral("-") || marker < 0) {
      shown.append(caption);
      continue;
    }
    const QChar letter = caption[marker + 1].toUpper();
    if (!taken.contains(letter)) {
      taken.insert(letter);
      shown.append(caption);
      continue;
    }
    StrippedCaption stripped = StripAccelerator(caption, marker);
    const std::optional<QChar> replacement = FreeAccelerator(stripped.text, taken);
    // When all 36 characters are taken, the caption is shown without any accelerator.
    if (replacement) {
      taken.insert(*replacement);
      stripped.text.insert(stripped.insertAt, QStringLiteral("(&%1)").arg(*replacement));
    }
    shown.append(stripped.text);
  }
  return shown;
}

void ApplyUniqueAccelerators(QWidget* menuLevel) {
  QList<QAction*> items;
  QStringList captions;
  for (QAction* action : menuLevel->actions()) {
    // Separators are left out of both lists together, so shown[i] matches items[i].
    if (action->isSeparator()) continue;
    items.append(action);
    captions.append(action->text());
  }
  const QStringList shown = UniqueAccelerators(captions);
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (items[i]->text() != shown[i]) items[i]->setText(shown[i]);
  }
}

}  // namespace tarvola
