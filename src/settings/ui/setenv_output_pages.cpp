/*
 * Builds the settings pages for odds, HTML, CSV and newspaper PDF output, and picks the page for a
 * number. Check boxes and radio groups are bound to the working copy through each page's
 * OptionBindings, so LoadControls and StoreControls mostly run those bindings. Folder names and
 * HTML texts are not bound and are copied by hand in both methods. Buttons that browse or reset
 * change only the control; the working copy follows when StoreControls runs. The PDF page also
 * checks each click in its mark area, apart from loading and storing.
 */
#include "settings/ui/setenv_output_pages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/text_replace.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/qt_text.h"
#include "settings/setenv_output_pages.h"
#include "settings/ui/setenv_folder_widgets.h"
#include "settings/ui/setenv_kc_page.h"

namespace zelq {
namespace {

// The four folders of page 15: box, its "参照" and the chooser's title.
struct OddsOutFolder {
  const char* edit;
  const char* button;
  const char* caption;
  const char* title;
  std::string ShellFolders::*value;
};
// The row number ties everything together: row i belongs to edits_[i] and to Browse(i). The member
// pointer names the field of ShellFolders, which lets loading and storing share one loop form. A
// fifth folder also needs the array sizes and the loops over 4 changed.
const std::array<OddsOutFolder, 4> kOddsOutFolders = {{
    {"edMjhOutFolder", "spbMjhOutFolder", "拡張MJH形式(CSV)出力用フォルダ(&M)", "MJH形式出力用",
     &ShellFolders::MjhOutputDir},
    {"edPatV50OutFolder", "spbPatV50OutFolder", "擬似PAT V50形式出力用フォルダ(&V)",
     "PAT V50形式出力用", &ShellFolders::PatV50OutputDir},
    {"edCsvOddsFolder", "spbCsvOddsFolder", "ZELQ仕様オッズ(CSV)出力用フォルダ(&C)",
     "ZELQ仕様オッズCSV形式出力用", &ShellFolders::CsvOutputDir},
    {"edCsvOddsFolder2", "spbCsvOddsFolder2",
     "その他一括出力用(ファイル名自動生成タイプ/時系列オッズ以外)フォルダ(&A)",
     "オッズ一括出力用(ファイル名自動生成タイプ)", &ShellFolders::CsvOutputDir2},
}};

QPushButton* NamedButton(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

// The four prefixes of HTML (`html`) or CSV output.
QGroupBox* PrefixGroup(OptionBindings& b, bool html, QWidget* parent) {
  auto* group = new QGroupBox(QStringLiteral("コードの先頭に記号を付ける"), parent);
  auto* row = new QHBoxLayout(group);
  const char* const htmlNames[] = {"cbToHtmlRace", "cbToHtmlUma", "cbToHtmlKisi", "cbToHtmlChok"};
  const char* const csvNames[] = {"cbToCsvRace", "cbToCsvUma", "cbToCsvKisi", "cbToCsvChok"};
  const QString captions[] = {QStringLiteral("レースID(&RX)"), QStringLiteral("血統登録番号(&UX)"),
                              QStringLiteral("騎手コード(&KX)"), QStringLiteral("調教師コード(&CX)")};
  // Names and captions pair up by index. OutputCheck keeps the name's pointer, which stays valid
  // after this function returns because it points to a literal and not into the local arrays.
  for (int i = 0; i < 4; ++i) row->addWidget(OutputCheck(b, html ? htmlNames[i] : csvNames[i], captions[i], group));
  row->addStretch(1);
  return group;
}

}  // namespace

// Works like OptionBindings::Check, but reads and writes through OutputOn and SetOutputOn, so
// `control` must be a name those two know. Being outside the class, it adds its pair through the
// public Add.
QCheckBox* OutputCheck(OptionBindings& b, const char* control, const QString& caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(control));
  b.Add([box, control](SettingsWork& w) { box->setChecked(OutputOn(w, control)); },
        [box, control](SettingsWork& w) { SetOutputOn(w, control, box->isChecked()); });
  return box;
}

QGroupBox* OutputRadio(OptionBindings& b, const char* control, const QString& title, const QStringList& items,
                       QWidget* parent, int columns) {
  // The button index goes to SetOutputChoice as the choice, so the order of `items` is part of the
  // stored format. A stored number without a button survives a load and store unchanged, as
  // RadioOf skips the setter.
  return b.RadioOf(control, title, items, parent, columns, OutputChoice, SetOutputChoice);
}

HtmlMemo::HtmlMemo(const char* name, QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QString::fromLatin1(name));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setProperty("ctrlEnterBreaks", true);
  setMaximumHeight(90);
}

void HtmlMemo::SetStored(const std::string& text) {
  // The editor works with bare LF breaks. Kept text "a\r\nb" is shown as two lines, and Stored
  // turns it back into "a\r\nb".
  setPlainText(ToQString(ReplacedAll(text, "\r\n", "\n")));
}

// The breaks are replaced after the conversion to bytes. This does not split a character, as the
// second byte of a double-byte character in code page 932 is never LF. A lone LF in the kept text
// comes back as CR LF.
std::string HtmlMemo::Stored() const { return ReplacedAll(FromQString(toPlainText()), "\n", "\r\n"); }

void HtmlMemo::keyPressEvent(QKeyEvent* event) {
  // Return is the main key and Enter the one on the keypad. Only the Ctrl bit is tested, so
  // Ctrl+Shift+Enter breaks the line too.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & Qt::ControlModifier)) {
    // Inserting at the cursor replaces a selection, as typing does. The event is not passed on, so
    // the base class cannot act on the same key again.
    insertPlainText(QStringLiteral("\n"));
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

// ---- page 15 "オッズ出力"

OddsOutPage::OddsOutPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("OddsOutPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("オッズ出力"));
  layout->addWidget(
      OutputRadio(bindings_, "rgCsvOddsType", QStringLiteral("ZELQ仕様のCSV形式オッズ出力内容(&T)"),
                  {QStringLiteral("単・複・枠連・馬連のみ"), QStringLiteral("＋ワイド"),
                   QStringLiteral("＋ワイド・馬単"), QStringLiteral("＋ワイド・馬単・３連複")},
                  this, 2));
  for (int i = 0; i < 4; ++i) {
    const OddsOutFolder& f = kOddsOutFolders[static_cast<size_t>(i)];
    edits_[static_cast<size_t>(i)] = NamedEdit(f.edit, this);
    // The index is captured by value, because the button needs its own row number long after the
    // loop has ended.
    layout->addWidget(new BrowseGroup(QString::fromUtf8(f.caption), edits_[static_cast<size_t>(i)], f.button,
                                      [this, i] { Browse(i); }, this));
  }
  layout->addStretch(1);
}

void OddsOutPage::LoadControls() {
  SettingsWork& w = model().work();
  bindings_.Load(w);
  // The member pointer is applied last: kOddsOutFolders[i].value is looked up first and then
  // selects the field in w.Folders.
  for (size_t i = 0; i < 4; ++i) edits_[i]->setText(ToQString(w.Folders.*kOddsOutFolders[i].value));
}

void OddsOutPage::StoreControls() {
  SettingsWork& w = model().work();
  bindings_.Store(w);
  // The text is stored as it stands in the box, whether typed or chosen; an emptied box stores an
  // empty folder name.
  for (size_t i = 0; i < 4; ++i) w.Folders.*kOddsOutFolders[i].value = FromQString(edits_[i]->text());
}

void OddsOutPage::Browse(int folder) {
  QLineEdit* edit = edits_[static_cast<size_t>(folder)];
  // The chooser gets the box's present text, not the stored folder, so a name typed but not yet
  // confirmed is used as the start. The title is converted to code page 932 from the UTF-8 literal
  // in the table.
  const std::string chosen =
      SelectFolder(FromQString(edit->text()), Utf8ToSjis(kOddsOutFolders[static_cast<size_t>(folder)].title));
  // An empty result means nothing was chosen and leaves the box as it was.
  if (!chosen.empty()) edit->setText(ToQString(chosen));
}

// ---- page 19 "HTML形式出力設定"

HtmlOutPage::HtmlOutPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("HtmlOutPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("HTML形式出力設定"));
  // The memos must exist before the `reset` calls below, which copy these pointers into the click
  // handlers; the members have no value until here.
  meHtmlHeader_ = new HtmlMemo("meHtmlHeader", this);
  meHtmlFooter_ = new HtmlMemo("meHtmlFooter", this);
  meHtmlTable_ = new HtmlMemo("meHtmlTable", this);
  Messenger& messenger = model.vlm().messenger();
  // Connects one button to one memo. The inner handler copies `memo` and `which`, since the
  // parameters are gone when the click comes. `messenger` refers to an object that outlives this
  // constructor, not to a local copy, so holding it by reference works for as long as that object
  // lives.
  const auto reset = [this, &messenger](QPushButton* button, HtmlMemo* memo, HtmlReset which) {
    connect(button, &QPushButton::clicked, this, [memo, which, &messenger] {
      // AskHtmlReset may give no text, and the memo then stays unchanged. A text it gives is in
      // the kept form with CR LF breaks, which is why it goes through SetStored and not
      // setPlainText.
      if (const auto text = AskHtmlReset(which, messenger)) memo->SetStored(*text);
    });
  };

  auto* head = new QGridLayout;
  head->addWidget(OutputCheck(bindings_, "cbHtmlHeader", QStringLiteral("以下のヘッダを出力する(&H)"), this), 0, 0);
  head->addWidget(new QLabel(QStringLiteral("「%%TITLE%%」は出力時のタイトルに変換されます"), this), 0, 1);
  QPushButton* headReset = NamedButton("spbHtmlHeaderInit", QStringLiteral("初期値に戻す"), this);
  reset(headReset, meHtmlHeader_, HtmlReset::kHeader);
  head->addWidget(headReset, 0, 2);
  // Each of the three blocks takes two grid rows: the switch and buttons above, the memo below
  // across all three columns. The header uses rows 0 and 1, the footer 2 and 3, the table 4 and 5.
  head->addWidget(meHtmlHeader_, 1, 0, 1, 3);
  head->addWidget(OutputCheck(bindings_, "cbHtmlFooter", QStringLiteral("以下のフッタを出力する(&F)"), this), 2, 0);
  QPushButton* footReset = NamedButton("spbHtmlFooterInit", QStringLiteral("初期値に戻す"), this);
  reset(footReset, meHtmlFooter_, HtmlReset::kFooter);
  head->addWidget(footReset, 2, 2);
  head->addWidget(meHtmlFooter_, 3, 0, 1, 3);
  head->addWidget(
      OutputCheck(bindings_, "cbHtmlTable", QStringLiteral("以下のTABLE(表)指定のオプションを出力する(&T)"), this), 4,
      0);
  head->addWidget(new QLabel(QStringLiteral("「%%BGCOLOR%%」は出力時の初期背景色に変換されます"), this), 4, 1);
  auto* presets = new QHBoxLayout;
  QPushButton* preset1 = NamedButton("spbHtmlTablePreset1", QStringLiteral("プリセット1"), this);
  preset1->setToolTip(QStringLiteral("画面イメージに近い形式"));
  QPushButton* preset2 = NamedButton("spbHtmlTablePreset2", QStringLiteral("プリセット2"), this);
  preset2->setToolTip(QStringLiteral("初期値"));
  // Both presets write to the same memo, so the later click replaces the text of the earlier one
  // and any typing.
  reset(preset1, meHtmlTable_, HtmlReset::kPreset1);
  reset(preset2, meHtmlTable_, HtmlReset::kPreset2);
  presets->addWidget(preset1);
  presets->addWidget(preset2);
  head->addLayout(presets, 4, 2);
  head->addWidget(meHtmlTable_, 5, 0, 1, 3);
  // The middle column takes the spare width, which keeps the buttons at the right edge.
  head->setColumnStretch(1, 1);
  layout->addLayout(head);
  layout->addWidget(NoteLabel(QStringLiteral("チェックを外すと以前の形式になります。プリセット2は現在の初期値で、"
                                             "プリセット1は画面に近い形式です。"),
                              this));
  layout->addWidget(new QLabel(QStringLiteral("改行は、Ctrl+Enterで挿入できます"), this));

  layout->addWidget(PrefixGroup(bindings_, true, this));
  auto* tags = new QGroupBox(QStringLiteral("以下のタグを使わない(&N)"), this);
  auto* tagRow = new QHBoxLayout(tags);
  // These switches are negative: a checked box leaves the tag out.
  tagRow->addWidget(OutputCheck(bindings_, "cbNoNowrap", QStringLiteral("NOWRAP(折返禁止)"), tags));
  tagRow->addWidget(OutputCheck(bindings_, "cbNoAlCenter", QStringLiteral("ALIGN=CENTER(中央寄せ)"), tags));
  tagRow->addWidget(OutputCheck(bindings_, "cbNoAlRight", QStringLiteral("ALIGN=RIGHT(右寄せ)"), tags));
  tagRow->addStretch(1);
  layout->addWidget(tags);
  layout->addStretch(1);
}

void HtmlOutPage::LoadControls() {
  SettingsWork& w = model().work();
  // The bindings cover the check boxes only. The three texts are set separately, so another memo
  // needs a line here and one in StoreControls.
  bindings_.Load(w);
  meHtmlHeader_->SetStored(w.TextOut.HtmlHeader);
  meHtmlFooter_->SetStored(w.TextOut.HtmlFooter);
  meHtmlTable_->SetStored(w.TextOut.HtmlTable);
}

void HtmlOutPage::StoreControls() {
  SettingsWork& w = model().work();
  bindings_.Store(w);
  // Stored restores the CR LF breaks; plain toPlainText would change the format of the kept text.
  w.TextOut.HtmlHeader = meHtmlHeader_->Stored();
  w.TextOut.HtmlFooter = meHtmlFooter_->Stored();
  w.TextOut.HtmlTable = meHtmlTable_->Stored();
}

// ---- page 20 "CSV形式・その他出力設定"

CsvOutPage::CsvOutPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("CsvOutPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("CSV形式・その他出力設定"));
  layout->addWidget(PrefixGroup(bindings_, false, this));
  layout->addWidget(
      OutputCheck(bindings_, "cbSeiCsvOutNewID", QStringLiteral("成績CSV形式出力のレースIDを新仕様にする"), this));
  layout->addWidget(OutputCheck(bindings_, "ckbCsvSpaceDQ",
                                QStringLiteral("スペースを含む文字列を\"\"(ダブルクォーテーション)で囲む"), this));
  layout->addWidget(OutputCheck(
      bindings_, "ckbOutForExcel",
      QStringLiteral("Excelに読み込み時に、着差・通過順の内容が日付等に変換されないように加工する(CSV,HTML)"), this));
  QCheckBox* ext = OutputCheck(bindings_, "ckbAddDefExt",
                               QStringLiteral("出力ファイル名の入力時に、所定の拡張子を自動的に付加する"), this);
  ext->setToolTip(QStringLiteral("拡張子を付けずにファイル名を入力したときに、出力の種類に応じた拡張子を付加します"));
  layout->addWidget(ext);
  layout->addStretch(1);
}

// Each control of this page is bound when it is made, so a new check box needs no line in either
// method.
void CsvOutPage::LoadControls() { bindings_.Load(model().work()); }
void CsvOutPage::StoreControls() { bindings_.Store(model().work()); }

// ---- page 23 "新聞形式PDF出力設定"

PdfCardSettingsPage::PdfCardSettingsPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  // The object name differs from the class name; a lookup by name has to use this one.
  setObjectName(QStringLiteral("PdfCardPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("競馬新聞PDF形式出力設定"));
  OptionBindings& b = bindings_;
  FlowLayout* choices = WrappingRow(layout, this);
  // The position in each list is the number stored: the third entry here is choice 2. New entries
  // belong at the end, or existing settings would select something else.
  choices->addWidget(OutputRadio(b, "rgRfSei5Mode", QStringLiteral("過去の成績の表示形式の選択(&S)"),
                                 {QStringLiteral("馬柱・新→旧順"), QStringLiteral("馬柱・旧→新順"),
                                  QStringLiteral("１行表示・新↓旧順"), QStringLiteral("１行表示・旧↓新順"),
                                  QStringLiteral("VLX・１行表示・新↓旧順"), QStringLiteral("VLX・１行表示・旧↓新順")},
                                 this));
  choices->addWidget(OutputRadio(b, "rgRfSelItem", QStringLiteral("過去走の表示項目の指定/[]内は馬柱時のみ(&I)"),
                                 {QStringLiteral("1(2)着馬名"), QStringLiteral("レース印1・PCI"),
                                  QStringLiteral("レース印1・馬印1"), QStringLiteral("馬印1・馬印2・馬印3"),
                                  QStringLiteral("レース印1～3"), QStringLiteral("レース印1・2・[着差]"),
                                  QStringLiteral("外部指数A(順)・馬印1"), QStringLiteral("レース印1・外部指数A")},
                                 this));
  choices->addWidget(OutputRadio(b, "rgRfSei5Color", QStringLiteral("過去走の色分け"),
                                 {QStringLiteral("色分けをしない"), QStringLiteral("着順で色分け"),
                                  QStringLiteral("脚質で色分け")},
                                 this));

  auto* checks = new QGridLayout;
  const std::pair<const char*, const char*> boxes[] = {
      {"ckbRfUseColor", "カラー表示にする(&C)"},
      {"ckbRfCUMark", "チェック馬マークを表示する(カラー対応)"},
      {"ckbRfCkKetto", "チェック種牡馬タイプを表示する(カラー対応)"},
      {"ckbRfRMark", "本レースのレース印を表示する(カラー対応)"},
      {"ckbRfCkKisi", "チェック騎手の色分けをする(本レースの騎手)"},
      {"ckbRfCkChok", "チェック調教師の色分けをする"},
      {"ckbRfHTColor", "補正タイム・VLXを画面と同じ配色にする"},
      {"ckbRfVUmaNum", "仮想出馬表でも馬番を表示する"},
      {"ckbRfUMarkEx", "馬印を1-6までに拡張する"},
      {"ckbRfTrackIO", "過去走の芝コースで内外の表示をする"},
      {"ckbRfCoOwner", "チェック馬主タイプ名を馬主名の後ろに付ける"},
  };
  int i = 0;
  for (const auto& [name, caption] : boxes) {
    // Two boxes to a row: the eleventh, with i = 10, goes to row 5, column 0.
    checks->addWidget(OutputCheck(b, name, QString::fromUtf8(caption), this), i / 2, i % 2);
    ++i;
  }
  layout->addLayout(checks);

  auto* area = new QGroupBox(QStringLiteral("馬印エリア表示項目の選択(最大３つまで選択可能)"), this);
  auto* areaGrid = new QGridLayout(area);
  const char* const areaCaptions[] = {"&ZIを表示する",           "マイニング値を表示する(&M)",
                                      "馬印1-3を表示する(&U)",   "出馬表用外部指数１を表示する(&E)",
                                      "出馬表用外部指数２を表示する", "出馬表用外部指数３を表示する",
                                      "出馬表用外部指数４を表示する", "対戦型マイニング値を表示する"};
  for (int k = 0; k < 8; ++k) {
    // The captions follow the order of kMarkAreaControls, and the same index is used in markArea_
    // and passed to MarkAreaClicked. Changing one order alone would put a caption on the wrong
    // switch.
    QCheckBox* box = OutputCheck(b, kMarkAreaControls[static_cast<size_t>(k)], QString::fromUtf8(areaCaptions[k]), area);
    markArea_[static_cast<size_t>(k)] = box;
    areaGrid->addWidget(box, k / 2, k % 2);
    // `clicked` is sent for the user's action but not for setChecked. Loading the page therefore
    // raises no message, and unchecking a refused box does not call the handler again.
    connect(box, &QCheckBox::clicked, this, [this, k] { MarkAreaClicked(k); });
  }
  layout->addWidget(area);
  layout->addStretch(1);
}

void PdfCardSettingsPage::LoadControls() { bindings_.Load(model().work()); }
void PdfCardSettingsPage::StoreControls() { bindings_.Store(model().work()); }

void PdfCardSettingsPage::MarkAreaClicked(int clicked) {
  std::array<bool, 8> on{};
  // The signal comes after the box has changed, so the array already includes the new click. With
  // boxes 0, 1 and 2 checked, a click on box 5 passes four true values.
  for (size_t k = 0; k < 8; ++k) on[k] = markArea_[k]->isChecked();
  if (!AcceptMarkAreaClick(on, clicked, model().vlm().messenger())) {
    // Only the box just clicked is taken back; the earlier selection stays as it was.
    markArea_[static_cast<size_t>(clicked)]->setChecked(false);
  }
}

// A page made here belongs to `parent`. Null has to mean that nothing was built, because
// MakeSetEnvPage then tries its own list with the same number.
SetEnvPage* MakeOutputPage(int page, SetEnvModel& model, QWidget* parent) {
  switch (page) {
    case 15:
      return new OddsOutPage(model, parent);
    case 19:
      return new HtmlOutPage(model, parent);
    case 20:
      return new CsvOutPage(model, parent);
    case 22:
      return new KCPage(model, parent);
    case 23:
      return new PdfCardSettingsPage(model, parent);
    default:
      return nullptr;
  }
}

}  // namespace zelq
