/*
 * Edits the link tables in the settings dialog's working copy. Each method reaches its lines
 * through table(), so SetKind decides which of the three tables all of them act on. Entries exist
 * only as comma text: Entry splits a line on every read, and Put or Add joins it again. Indexes
 * count from 0, while grid rows count from 1 below the heading.
 */
#include "settings/link_table_edit.h"

#include <cstdio>
#include <utility>

#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/csv_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "settings/setenv_work.h"

namespace zelq {
namespace {

// Empty text is quoted too. For example, a "b" becomes "a ""b""".
std::string CommaField(const std::string& text) {
  bool plain = !text.empty();
  for (char c : text) {
    // Without the cast, bytes from 0x80 on could be negative and pass for blanks. Second bytes of
    // code page 932 start at 0x40, so none can be taken for a comma or quote.
    if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ',') plain = false;
  }
  if (plain) return text;
  std::string quoted = "\"";
  for (char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

}  // namespace

std::string LinkTableLine(const LinkEntry& e) { return CommaField(e.caption) + "," + CommaField(e.address); }

// Fields after the second are dropped, and are gone from the table once the entry is edited.
LinkEntry SplitLinkTableLine(std::string_view line) {
  std::vector<std::string> fields;
  SplitCsvLine(line, fields);
  LinkEntry e;
  if (!fields.empty()) e.caption = fields[0];
  if (fields.size() > 1) e.address = fields[1];
  return e;
}

std::vector<std::string>& LinkTableEditor::table() {
  switch (kind_) {
    case LinkTableKind::kName: return work_.UmaLinks;
    case LinkTableKind::kHorseVar: return work_.UmaVarLinks;
    case LinkTableKind::kRace: break;
  }
  return work_.RaceLinks;
}

LinkEntry LinkTableEditor::Entry(int index) {
  return Inside(index) ? SplitLinkTableLine(table()[static_cast<size_t>(index)]) : LinkEntry{};
}

// Does no range check; callers test Inside first.
void LinkTableEditor::Put(int index, const LinkEntry& e) { table()[static_cast<size_t>(index)] = LinkTableLine(e); }

std::string LinkTableEditor::CellText(int row, int column) {
  if (row == 0) {
    if (column == 0) return " No.";
    return column == 1 ? SJ(u8"表示名称") : column == 2 ? SJ(u8"URL等") : std::string();
  }
  if (!Inside(row - 1)) return {};
  if (column == 0) {
    char n[16];
    std::snprintf(n, sizeof n, "%4d", row);
    return n;
  }
  const LinkEntry e = Entry(row - 1);
  if (column == 1) return e.caption;
  // The placeholder is for display only; the stored address stays empty.
  return e.address.empty() ? SJ(u8"(未定義)") : e.address;
}

std::string LinkTableEditor::MemoText(int index) {
  if (!Inside(index)) {
    return SJ(u8"　新たに設定する場合は、新規追加ボタンを押して下さい。\r\n"
              u8"　内容を変更する場合は、各項目をダブルクリックして下さい。");
  }
  const LinkEntry e = Entry(index);
  return SJ(u8"【") + e.caption + SJ(u8"】") + "\r\n" + e.address;
}

bool LinkTableEditor::Add() {
  LinkEntry e;
  if (!Dialogs().InputText(SJ(u8"表示名称入力"), SJ(u8"メニュー等への表示名称を入力して下さい"), &e.caption) ||
      e.caption.empty()) {
    return false;
  }
  // The result is not tested: once a caption is given, the entry is added even if the address
  // input is cancelled.
  Dialogs().InputText(SJ(u8"URL等入力"), SJ(u8"リンク先のURL等を入力して下さい"), &e.address);
  table().push_back(LinkTableLine(e));
  return true;
}

bool LinkTableEditor::Edit(int index, int column) {
  if (!Inside(index) || column < 1 || column > 2) return false;
  LinkEntry e = Entry(index);
  if (column == 2) {
    if (!Dialogs().InputText(SJ(u8"URL等入力"), SJ(u8"リンク先のURL等を入力して下さい"), &e.address)) return false;
    Put(index, e);
    return true;
  }
  std::string caption = e.caption;
  if (!Dialogs().InputText(SJ(u8"表示名称入力"), SJ(u8"メニュー等への表示名称を入力して下さい"), &caption)) {
    return false;
  }
  // Clearing the caption is a way to delete the entry. Any answer but yes goes on below and stores
  // the empty caption with the old address.
  if (caption.empty() &&
      Vlm().messenger().Ask(SJ(u8"このリンク指定を削除しますか？"), Buttons::kYesNo) == Answer::kYes) {
    table().erase(table().begin() + index);
    return true;
  }
  e.caption = caption;
  Put(index, e);
  return true;
}

bool LinkTableEditor::Delete(int index) {
  if (!Inside(index)) return false;
  const std::string question = SJ(u8"　【") + Entry(index).caption + SJ(u8"】　のリンクを削除しますか？");
  if (Vlm().messenger().Ask(question, Buttons::kYesNo) != Answer::kYes) return false;
  table().erase(table().begin() + index);
  return true;
}

int LinkTableEditor::MoveUp(int index) {
  if (!Inside(index) || index == 0) return index;
  // Swaps whole lines without splitting them, so their text stays exactly as it was.
  std::swap(table()[static_cast<size_t>(index)], table()[static_cast<size_t>(index - 1)]);
  return index - 1;
}

int LinkTableEditor::MoveDown(int index) {
  // The second test stops the last entry, which has no neighbour below.
  if (!Inside(index) || !Inside(index + 1)) return index;
  std::swap(table()[static_cast<size_t>(index)], table()[static_cast<size_t>(index + 1)]);
  return index + 1;
}

}  // namespace zelq
