#pragma once
// "外部指数ファイルの定義" (TfmSetIDF): one external-index definition
// (settings/ext_index_settings.h): its name, its file (a template with the
// race and date variables, "参照" chooses a file), the file type, the
// content, the race-id type, the digits shown and, for content "指数"
// only, the rank order. OK gives the line; "ｷｬﾝｾﾙ" an empty one.

#include <QDialog>
#include <array>
#include <string>
#include <string_view>

#include "settings/ext_index_settings.h"

class QButtonGroup;
class QLineEdit;

namespace zelq {

class TfmSetIDF : public QDialog {
  Q_OBJECT

 public:
  TfmSetIDF(std::string_view line, bool large, QWidget* parent);

  const std::string& line() const { return line_; }
  QLineEdit* nameEdit() const { return edIndexName_; }
  QLineEdit* pathEdit() const { return edFilePath_; }
  // The choices in the stored order: rgFileType, rgContType, rgRIdType,
  // rgKetaType, rgOrderType.
  QButtonGroup* choice(int field) const { return groups_[static_cast<size_t>(field)]; }
  QWidget* orderBox() const { return orderBox_; }

  ExternalIndexDefinition Values() const;
  void spbCnfFilePathClick();
  void btnOKClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void EnableOrder();

  std::string line_;
  QLineEdit* edIndexName_ = nullptr;
  QLineEdit* edFilePath_ = nullptr;
  std::array<QButtonGroup*, 5> groups_{};
  QWidget* orderBox_ = nullptr;
};

// Edits `line` (empty: a new definition); the new line, or empty when
// cancelled.
std::string RunExtIndexDialog(QWidget* parent, const std::string& line, bool large);

}  // namespace zelq
