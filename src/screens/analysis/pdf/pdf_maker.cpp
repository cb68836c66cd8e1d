/*
 * Builds a PDF document as a set of linked objects in memory and turns it into file text in one go
 * at the end. BeginDoc drops the old objects and makes the catalog, page tree, information and
 * first page; NewPage and GetFont add more. An object registers itself with the maker when it is
 * constructed, and its place in that list is the number by which others refer to it, so the order
 * of creation decides the numbering. EndDoc walks the list, appends each object's BodyText and
 * notes the byte offset where the object starts.
 */
#include "screens/analysis/pdf/pdf_maker.h"

#include <cstdio>

#include "foundation/clock.h"
#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

namespace {

constexpr const char* kNl = "\r\n";

std::string Ref(int n) { return std::to_string(n) + " 0 R"; }

}  // namespace

// Register may only store the address, since the derived part is not built yet. This runs before
// the derived constructor, so an object is numbered ahead of the parts that constructor makes.
TPDFObject::TPDFObject(TPDFMaker& maker) : maker_(&maker) { number_ = maker.Register(this); }

int TPDFObjectList::Add(TPDFObject* object) {
  if (object == nullptr) return -1;
  items_.push_back(object);
  return Count() - 1;
}

PdfResult<TPDFObject*> TPDFObjectList::Item(int index) const {
  PdfResult<TPDFObject*> r;
  if (index < 0 || index >= Count()) {
    r.error = "Internel Error Invalid Index " + std::to_string(index);
  } else {
    r.value = items_[static_cast<size_t>(index)];
  }
  return r;
}

std::string TPDFObjectList::ReferenceArrayText() const {
  std::string out = "[";
  for (const TPDFObject* o : items_) out += Ref(o->Number()) + " ";
  return out + "]";
}

TPDFPages::TPDFPages(TPDFMaker& maker, int width, int height)
    : TPDFObject(maker), width_(width), height_(height) {}

// The page size is written once here: the page dictionaries have no MediaBox of their own and
// inherit this one.
std::string TPDFPages::BodyText() const {
  return std::string("<<") + kNl + "/Kids " + kids_.ReferenceArrayText() + kNl + "/Count " +
         std::to_string(kids_.Count()) + kNl + "/Type /Pages" + kNl + "/MediaBox [ 0 0 " +
         std::to_string(width_) + " " + std::to_string(height_) + " ]" + kNl + ">>" + kNl;
}

// The page makes its content stream in its constructor, so the two get neighbouring numbers: 4 and
// 5 for the first page, 6 and 7 for a second one added before any font.
TPDFPage* TPDFPages::AddPage() {
  TPDFPage* page = Maker().Make<TPDFPage>(*this);
  kids_.Add(page);
  return page;
}

// The base registers the catalog as 1 before the initializer of pages_ makes the tree as 2. The
// tree copies the page size now, so a later change of the maker's size would not reach it.
TPDFCatalog::TPDFCatalog(TPDFMaker& maker)
    : TPDFObject(maker), pages_(maker.Make<TPDFPages>(maker.PageWidth(), maker.PageHeight())) {}

std::string TPDFCatalog::BodyText() const {
  return std::string("<<") + kNl + "/Type /Catalog" + kNl + "/Pages " + Ref(pages_->Number()) +
         kNl + ">>" + kNl;
}

TPDFPage::TPDFPage(TPDFMaker& maker, TPDFPages& parent) : TPDFObject(maker), parent_(&parent) {
  contents_ = maker.Make<TPDFContents>();
}

std::string TPDFPage::BodyText() const {
  std::string out = std::string("<<") + kNl + "/Type /Page" + kNl + "/Parent " +
                    Ref(parent_->Number()) + kNl + "/Resources <<" + kNl + "/Font <<" + kNl;
  // Every font of the document, since the texts are made at the end.
  const TPDFObjectList& fonts = Maker().Fonts();
  for (int i = 0; i < fonts.Count(); ++i) {
    const auto* font = static_cast<const TPDFFont*>(fonts.Item(i).value);
    out += "/F" + std::to_string(font->K()) + " " + Ref(font->Number()) + kNl;
  }
  return out + ">>" + kNl + "/ProcSet [ /PDF /Text ]" + kNl + ">>" + kNl + "/Contents " +
         Ref(contents_->Number()) + kNl + ">>" + kNl;
}

// Length counts the bytes of data_ alone; the line feed before endstream is not part of it.
std::string TPDFContents::BodyText() const {
  return std::string("<<") + kNl + "/Length " + std::to_string(data_.size()) + kNl + ">>" + kNl +
         "stream" + kNl + data_ + "\n" + "endstream" + kNl;
}

std::string TPDFFontDescriptor::BodyText() const {
  const TPDFFontDescriptorDef& d = *def_;
  return std::string("<<") + kNl + "/Type /FontDescriptor" + kNl + "/FontName /" + d.FontName +
         kNl + "/Flags " + std::to_string(d.Flags) + kNl + "/FontBBox [ " +
         std::to_string(d.FontBBox[0]) + " " + std::to_string(d.FontBBox[1]) + " " +
         std::to_string(d.FontBBox[2]) + " " + std::to_string(d.FontBBox[3]) + " ]" + kNl +
         "/StemV " + std::to_string(d.StemV) + kNl + "/Ascent " + std::to_string(d.Ascent) + kNl +
         "/CapHeight " + std::to_string(d.CapHeight) + kNl + "/Descent " +
         std::to_string(d.Descent) + kNl + "/ItalicAngle " + std::to_string(d.ItalicAngle) + kNl +
         ">>" + kNl;
}

std::string TPDFFont::BodyText() const {
  std::string out =
      std::string("<<") + kNl + "/Type /Font" + kNl + "/Name /F" + std::to_string(k_) + kNl;
  if (def_ != nullptr) out += def_->DictionaryLines();
  if (descriptor_ != nullptr) out += "/FontDescriptor " + Ref(descriptor_->Number()) + kNl;
  if (descendant_ != nullptr) out += "/DescendantFonts [" + Ref(descendant_->Number()) + "]" + kNl;
  return out + ">>" + kNl;
}

// owned_ keeps the definition alive as long as the font: def_, the descriptor and the descendant
// font all point into it.
void TPDFFont::BindDef(std::unique_ptr<TPDFFontDef> def) {
  owned_ = std::move(def);
  Bind(*owned_);
}

void TPDFFont::Bind(const TPDFFontDef& def) {
  def_ = &def;
  if (def.Descriptor != nullptr) descriptor_ = Maker().Make<TPDFFontDescriptor>(*def.Descriptor);
  if (def.Descendant != nullptr) {
    // Not a resource: its name stays F0.
    descendant_ = Maker().Make<TPDFFont>(0);
    descendant_->Bind(*def.Descendant);
  }
}

std::string PdfInfoText(const std::string& cp932) {
  // Only the byte-order mark: the language escape after it is unknown to
  // version 1.2, and readers show it as a character.
  std::string out = "FEFF";
  std::vector<uint16_t> units;
  for (size_t i = 0; i < cp932.size();) {
    const size_t len = SjisCharLen(cp932, i);
    const char32_t cp = len == 2 ? SjisCodeToUnicode(SjisCodeAt(cp932, i))
                                 : SjisCodeToUnicode(static_cast<unsigned char>(cp932[i]));
    i += len;
    // Beyond the basic plane a character takes two units: U+2000B leaves 1000B, whose upper bits
    // give D840 and lower ten bits DC0B.
    if (cp >= 0x10000) {
      units.push_back(static_cast<uint16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      units.push_back(static_cast<uint16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<uint16_t>(cp));
    }
    // The converter's buffer holds 1024 units: a longer text converts to
    // nothing.
    if (units.size() > 1024) return out;
  }
  for (uint16_t u : units) out += StrFormat("%04X", u);
  return out;
}

// The clock is read when the body is built, so the date is that of EndDoc, not of BeginDoc.
std::string TPDFInfo::BodyText() const {
  const TPDFMaker& m = Maker();
  const DateTime t = Shared().clock().Now();
  return std::string("<<") + kNl + "/CreationDate (D:" +
         StrFormat("%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second) +
         ")" + kNl + "/Creator <" + PdfInfoText(m.Creator) + ">" + kNl + "/Producer (PDFMaker0.4)" +
         kNl + "/Author <" + PdfInfoText(m.Author) + ">" + kNl + "/Title <" + PdfInfoText(m.Title) +
         ">" + kNl + "/Subject <" + PdfInfoText(m.Subject) + ">" + kNl + ">>" + kNl;
}

PdfStatus TPDFMaker::SetPageWidth(int w) {
  if (open_) return PdfStatus::Fail(SJ(u8"出力中はサイズ変更はできません。"));
  if (w > 0) pageWidth_ = w;
  return PdfStatus::Ok();
}

PdfStatus TPDFMaker::SetPageHeight(int h) {
  if (open_) return PdfStatus::Fail(SJ(u8"出力中はサイズ変更はできません。"));
  if (h > 0) pageHeight_ = h;
  return PdfStatus::Ok();
}

PdfStatus TPDFMaker::BeginDoc(std::string* stream) {
  if (stream == nullptr) return PdfStatus::Fail("Invarid Stream");
  stream_ = stream;
  // The lists hold bare pointers to objects in owned_, so they are emptied along with it, before
  // anything new registers; the empty list makes numbering start at 1.
  fonts_.Clear();
  objects_.Clear();
  owned_.clear();
  canvas_ = nullptr;
  catalog_ = Make<TPDFCatalog>();
  for (bool& used : fontUsed_) used = false;
  info_ = Make<TPDFInfo>();
  pageCount_ = 0;
  open_ = true;
  return NewPage();
}

PdfStatus TPDFMaker::NewPage() {
  if (!open_) return PdfStatus::Fail(SJ(u8"BeginDocが呼び出されていません"));
  // The new content stream starts with the default font, size and colours; no drawing state is
  // carried over from the page before, so the caller has to set it again.
  canvas_ = &catalog_->Pages().AddPage()->Contents();
  ++pageCount_;
  return PdfStatus::Ok();
}

PdfResult<TPDFContents*> TPDFMaker::Canvas() const {
  PdfResult<TPDFContents*> r;
  if (!open_ || canvas_ == nullptr) {
    r.error = SJ(u8"BeginDocが呼び出されていません");
  } else {
    r.value = canvas_;
  }
  return r;
}

PdfResult<TPDFFont*> TPDFMaker::GetFont(int id) {
  PdfResult<TPDFFont*> r;
  // The check also keeps the index inside the eight entries of fontUsed_.
  if (id < 0 || id > 7) {
    r.error = UnsupportedFontText(id);
    return r;
  }
  if (fontUsed_[id]) {
    for (int i = 0; i < fonts_.Count(); ++i) {
      auto* font = static_cast<TPDFFont*>(fonts_.Item(i).value);
      if (font->Def().FontId == id) r.value = font;
    }
    return r;
  }
  PdfResult<std::unique_ptr<TPDFFontDef>> def = CreateFontDef(id);
  // The count before the Add becomes the resource number: the first font used is F0, the next F1,
  // whatever their ids.
  TPDFFont* font = Make<TPDFFont>(fonts_.Count());
  fonts_.Add(font);
  font->BindDef(std::move(def.value));
  fontUsed_[id] = true;
  r.value = font;
  return r;
}

PdfStatus TPDFMaker::EndDoc() {
  if (stream_ == nullptr) return PdfStatus::Fail("Invarid Stream");
  open_ = false;
  const int n = objects_.Count();
  std::string xref = "xref\r\n0 " + std::to_string(n + 1) + kNl + "0000000000 65535 f" + kNl;
  std::string& out = *stream_;
  // The stream is replaced, not appended to, because offsets count from the start of the file:
  // after this header of 11 bytes the first object is at 0000000011.
  out.assign("%PDF-1.2 \r\n");
  for (int i = 0; i < n; ++i) {
    const TPDFObject* o = objects_.Item(i).value;
    char entry[32];
    // A cross-reference entry must be exactly 20 bytes: ten digits, blank, five digits, blank,
    // letter, CR LF. The offset is taken before the object is appended.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", out.size());
    xref += entry;
    out += std::to_string(o->Number()) + " 0 obj" + kNl + o->BodyText() + "endobj" + kNl;
  }
  // Taken before the table is appended, since startxref must give the position of the word xref.
  const size_t xrefAt = out.size();
  out += xref;
  out += std::string("trailer") + kNl + "<<" + kNl + "/Size " + std::to_string(n + 1) + kNl +
         "/Root " + Ref(catalog_->Number()) + kNl + "/Info " + Ref(info_->Number()) + kNl + ">>" +
         kNl + "startxref" + kNl + std::to_string(xrefAt) + kNl + "%%EOF" + kNl;
  canvas_ = nullptr;
  return PdfStatus::Ok();
}

}  // namespace zelq
