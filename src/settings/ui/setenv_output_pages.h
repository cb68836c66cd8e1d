#pragma once
// The output pages of "環境設定": 15 "ｵｯｽﾞ出", 19 "HTML", 20 "CSV出" and 23
// "新聞", and page 22 "騎・調" (settings/setenv_output_pages.h and
// settings/setenv_kc_page.h hold their rules).

#include <QPlainTextEdit>

#include <array>

#include "settings/ui/setenv_option_widgets.h"
#include "settings/ui/setenv_page.h"

class QCheckBox;
class QLineEdit;

namespace zelq {

// The widget of one of the five pages; null for any other page.
SetEnvPage* MakeOutputPage(int page, SetEnvModel& model, QWidget* parent);

// A memo of the HTML page: Ctrl+Enter inserts a line break (Enter alone is
// the dialog's key to "OK").
class HtmlMemo : public QPlainTextEdit {
 public:
  HtmlMemo(const char* name, QWidget* parent);
  // The kept text (CR LF breaks, code page 932) and back.
  void SetStored(const std::string& text);
  std::string Stored() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class OddsOutPage : public SetEnvPage {
 public:
  OddsOutPage(SetEnvModel& model, QWidget* parent);
  void LoadControls() override;
  void StoreControls() override;

 private:
  void Browse(int folder);
  OptionBindings bindings_;
  std::array<QLineEdit*, 4> edits_{};
};

class HtmlOutPage : public SetEnvPage {
 public:
  HtmlOutPage(SetEnvModel& model, QWidget* parent);
  void LoadControls() override;
  void StoreControls() override;

 private:
  OptionBindings bindings_;
  HtmlMemo* meHtmlHeader_;
  HtmlMemo* meHtmlFooter_;
  HtmlMemo* meHtmlTable_;
};

class CsvOutPage : public SetEnvPage {
 public:
  CsvOutPage(SetEnvModel& model, QWidget* parent);
  void LoadControls() override;
  void StoreControls() override;

 private:
  OptionBindings bindings_;
};

class PdfCardSettingsPage : public SetEnvPage {
 public:
  PdfCardSettingsPage(SetEnvModel& model, QWidget* parent);
  void LoadControls() override;
  void StoreControls() override;
  QCheckBox* markAreaBox(int i) const { return markArea_[static_cast<size_t>(i)]; }

 private:
  void MarkAreaClicked(int clicked);
  OptionBindings bindings_;
  std::array<QCheckBox*, 8> markArea_{};
};

// Check boxes and choices of OutputOptions() bound to the working copy.
QCheckBox* OutputCheck(OptionBindings& b, const char* control, const QString& caption, QWidget* parent);
QGroupBox* OutputRadio(OptionBindings& b, const char* control, const QString& title, const QStringList& items,
                       QWidget* parent, int columns = 1);

}  // namespace zelq
