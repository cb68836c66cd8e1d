/*
 * Fills the "コメント(&C)" menu with the commands that list, search and delete comments. Every entry
 * is a record of name, tag, captions and a function to run, and several entries share a name and
 * differ by tag. Nothing is listed or deleted here: the functions call the scan and deletion
 * routines when the entry is chosen. Those routines get Hourglass as a callback, so they decide
 * when the cursor changes.
 */
#include "userdata/ui/comment_deletion_commands.h"

#include <QApplication>
#include <QCursor>
#include <functional>
#include <string>

#include "app/command_registry.h"
#include "foundation/sjis_literal.h"
#include "userdata/check_horse_commands.h"
#include "userdata/comment_deletion.h"
#include "userdata/comment_scan.h"

namespace zelq {
namespace {

// The hourglass while the files go, after the questions.
void Hourglass(bool on) {
  // Override cursors stack up, so a caller must follow each true with one false, or the wait
  // cursor stays.
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// Shorthand for the deletion entries, whose functions need no context: the OpenContext is dropped.
// The UTF-8 captions become Shift-JIS before they are registered.
void Add(const char* name, int tag, const char8_t* caption, const char8_t* submenu,
         std::function<void()> run, bool separator = false) {
  Commands().Add({name, tag, SJ(u8"コメント(&C)"), detail::SjisFromU8(caption), false, separator,
                  [run = std::move(run)](const OpenContext&) { run(); },
                  detail::SjisFromU8(submenu)});
}

}  // namespace

void AddCommentDeletionCommands() {
  const char8_t* list = u8"コメント一覧";
  // The jockey and trainer lists in their comment mode, as "ファイル(&F)" opens them.
  Commands().Add({"mmDispAllKisiComm", 0, SJ(u8"コメント(&C)"), SJ(u8"騎手コメント"), false, false,
                  [](const OpenContext& ctx) { Commands().Run("mmKisiComment", 0, ctx); },
                  detail::SjisFromU8(list)});
  // Shares its name with the jockey entry above and differs by tag 1. The target command is named
  // inside the function, so it is looked up when the entry is run, not while the menu is filled.
  Commands().Add({"mmDispAllKisiComm", 1, SJ(u8"コメント(&C)"), SJ(u8"調教師コメント"), false,
                  false, [](const OpenContext& ctx) { Commands().Run("mmChokComment", 0, ctx); },
                  detail::SjisFromU8(list)});

  // The check horses with a comment, or whose comment holds a text, in the horse search.
  Commands().Add({"mmCheckUmaComm", 99, SJ(u8"コメント(&C)"), SJ(u8"チェック馬コメント一覧"), false, false,
                  [](const OpenContext&) { ListCheckHorses(99); }, detail::SjisFromU8(list)});
  Commands().Add({"mmCheckUmaComm", 97, SJ(u8"コメント(&C)"), SJ(u8"チェック馬コメント(馬データ検索で一覧)"), false,
                  false, [](const OpenContext&) { ListCheckHorses(97); },
                  detail::SjisFromU8(u8"コメント内を検索して一覧")});

  // The races of a kind's comments, all or holding a text, in the race list.
  const char8_t* scans[] = {u8"予想コメント(レース検索で一覧)", u8"結果コメント(レース検索で一覧)",
                            u8"レースコメント(レース検索で一覧)",
                            u8"KOL関係者コメント(レース検索で一覧)",
                            u8"KOL次走へのメモ(レース検索で一覧)"};
  // The tag holds two things: tag % 100 is the comment kind and picks the caption, and 100 or more
  // means searching for a text. Tag 103 takes scans[3] and goes under "コメント内を検索して一覧", while tag 3
  // has the same caption under "コメント一覧". Tags 0 and 100 open their groups and carry the separator
  // flag.
  for (int tag : {0, 1, 2, 3, 4, 100, 101, 102, 103, 104}) {
    Commands().Add(
        {"mmScanRaceComm", tag, SJ(u8"コメント(&C)"), detail::SjisFromU8(scans[tag % 100]), false,
         tag == 0 || tag == 100,
         [tag](const OpenContext& ctx) { mmScanRaceCommClick(tag, ctx.owner, Hourglass); },
         detail::SjisFromU8(tag < 100 ? list : u8"コメント内を検索して一覧")});
  }
  // The same list of the race comments, from the menu itself.
  Commands().Add({"mmScanRaceComm", 1002, SJ(u8"コメント(&C)"),
                  SJ(u8"　レースコメントのあるレースを検索"), false, true,
                  [](const OpenContext& ctx) { mmScanRaceCommClick(2, ctx.owner, Hourglass); }});

  const char8_t* current = u8"コメントの一括削除";
  Add("mmDelKCComment", 0, u8"騎手コメントの一括削除", current,
      [] { DeleteAllKisiChokComments(0, Hourglass); });
  Add("mmDelKCComment", 1, u8"調教師コメントの一括削除", current,
      [] { DeleteAllKisiChokComments(1, Hourglass); });
  Add("mmDelAllUmaComm", 0, u8"馬コメントの一括削除", current,
      [] { DeleteAllUmaComments(Hourglass); });
  const char8_t* kinds[] = {u8"予想コメントの一括削除", u8"結果コメントの一括削除",
                            u8"レースコメントの一括削除", u8"KOL関係者コメントの一括削除",
                            u8"KOL次走へのメモの一括削除"};
  // The kind serves as tag, caption index and argument at once, so the order of kinds[] must match
  // the numbers DeleteAllRaceComments takes. Separators fall at 0 and at 3, the first KOL kind.
  for (int kind = 0; kind <= 4; ++kind) {
    Add(
        "mmDelAllRaceComm", kind, kinds[kind], current,
        [kind] { DeleteAllRaceComments(kind, Hourglass); }, kind == 0 || kind == 3);
  }

  const char8_t* old = u8"旧仕様コメントの一括削除";
  Add("mmDelAllUmaComQ", 0, u8"旧馬コメント", old, [] { DeleteOldUmaComments(Hourglass); });
  const char8_t* oldKinds[] = {u8"旧予想コメント", u8"旧結果コメント", u8"旧レースコメント"};
  // The old formats keep the kind numbers used above: 0 to 2 here, then 3 and 4 in the KOL
  // entries, which go through a routine of their own.
  for (int kind = 0; kind <= 2; ++kind) {
    Add(
        "mmDelAllYKRComQ", kind, oldKinds[kind], old,
        [kind] { DeleteOldYKRComments(kind, Hourglass); }, kind == 0);
  }
  Add(
      "mmDelAllKolCommQ", 3, u8"旧KOL関係者コメント", old,
      [] { DeleteOldKolComments(3, Hourglass); }, true);
  Add("mmDelAllKolCommQ", 4, u8"旧KOL次走へのメモ", old,
      [] { DeleteOldKolComments(4, Hourglass); });
}

}  // namespace zelq
