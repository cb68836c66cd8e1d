#pragma once
// Texts from the data, the settings or the network (race names, comments,
// file names, a server's version notes) are shown as they are, never as
// markup: left to Qt's guess, a name holding "<img src=...>" would make a
// label read a local file, and a crafted one could exhaust memory.
//
// Labels get it from PlainTextGuard, which the program installs on the
// application: a label still guessing (Qt::AutoText) shows plain text from
// its first polish on; one that a screen sets to Qt::RichText for its own
// markup keeps it. Tool tips that look like markup are shown escaped. The
// helpers below are for texts set before a label is polished and for tips
// shown directly.

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace zelq {

// Sets `text` on `label` as plain text.
void SetPlainText(QLabel* label, const QString& text);
// A new label of `parent` showing `text` as plain text.
QLabel* NewPlainLabel(const QString& text, QWidget* parent);
// `text` as a tool tip shows it: as it is when Qt would take it for plain
// text, else escaped into markup that shows the same characters.
QString EscapedToolTip(const QString& text);

class PlainTextGuard : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs one guard on the running application (again: nothing more).
void InstallPlainTextGuard();

}  // namespace zelq
