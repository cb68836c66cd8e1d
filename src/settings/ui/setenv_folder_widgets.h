#pragma once
// Small parts of the folder and file pages of "環境設定": a group box with a
// box and its "参照" button, and the history of a file box (its drop-down
// list is filled from the history when the focus enters its group box;
// leaving it puts the box's name at the top, ignoring case, and copies the
// list back into the history).

#include <QGroupBox>
#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace zelq {

class FlowLayout;

class SideList;

// A group box titled `title` holding the edit (a QLineEdit or a QComboBox)
// and a "参照" button named `button`, whose click runs `browse`.
class BrowseGroup : public QGroupBox {
 public:
  BrowseGroup(const QString& title, QWidget* edit, const char* button, std::function<void()> browse,
              QWidget* parent);
  QPushButton* button() const { return button_; }
  // The group's column, for what sits below the box.
  QVBoxLayout* column() const { return column_; }

 private:
  QPushButton* button_;
  QVBoxLayout* column_;
};

// The history handling of a file box inside `group`.
void KeepFileHistory(QGroupBox* group, QComboBox* box, SideList& history);

// The box's items from the history (its text kept).
void FillFromHistory(QComboBox* box, const SideList& history);

// The page's heading and its layout below it.
QVBoxLayout* PageLayout(QWidget* page, const QString& heading);

// A row of group boxes added to `layout` that goes on in a further row where
// the page is narrower than they are (a small screen), instead of being cut.
// The page is marked so (kWrappingRowsProperty): the dialog gives it the
// width it asks for where the screen has room.
FlowLayout* WrappingRow(QVBoxLayout* layout, QWidget* page);
inline constexpr char kWrappingRowsProperty[] = "zelqWrappingRows";

// A line edit with its object name.
QLineEdit* NamedEdit(const char* name, QWidget* parent);

// An editable file box dropping down 16 names.
QComboBox* NamedFileBox(const char* name, QWidget* parent);

}  // namespace zelq
