#pragma once
// A 10 MB text (in code page 932: five million full-width characters)
// pasted into the boxes a user may paste such a text into.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include <initializer_list>

namespace zelq::test {

// Puts the text on the clipboard and gives it.
inline QString PutLargeTextOnClipboard() {
  const QString line = QString::fromUtf8(u8"ゼルクロングネームの記事、");
  QString big;
  while (big.size() < 5'000'000) big += line;
  QApplication::clipboard()->setText(big);
  return big;
}

// Pastes the clipboard's text into each editable combo box of `parent`
// named in `boxes` and expects the box to keep its first `chars` characters.
inline void ExpectPasteKeepsFirstCharacters(QWidget* parent, std::initializer_list<const char*> boxes,
                                            const QString& big, int chars) {
  for (const char* name : boxes) {
    auto* box = parent->findChild<QComboBox*>(QString::fromLatin1(name));
    ASSERT_NE(box, nullptr) << name;
    box->lineEdit()->paste();
    EXPECT_EQ(box->currentText(), big.left(chars)) << name;
  }
}

}  // namespace zelq::test
