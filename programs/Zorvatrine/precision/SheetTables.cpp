#include "SheetTables.h"

#include "site/Globals.h"
#include "site/SheetTemplate.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <string_view>

namespace zv::zorvatrine::precision {

namespace {

// The templates are workbooks of the old binary format: a compound file, whose header of
// one 512-byte sector opens with this signature.
bool isWorkbook(std::string_view bytes)
{
    static constexpr std::string_view signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    return bytes.size() >= 512 && bytes.substr(0, signature.size()) == signature;
}

}  // namespace

void copySheet(const SheetTable& sheet)
{
    // The template is read and checked before the copy replaces the surveyor's table: a
    // template cut to nothing or overwritten by another file never takes its place.
    const zv::text::FileBytes copy = zv::site::templateCopy(sheet.templateFile, sheet.siteCopy);
    if (!isWorkbook(copy.bytes))
        throw zv::text::RuntimeError(zv::text::err::TypeMismatch,
                                     std::string("「") + sheet.templateFile + "」は表計算のブックではありません。");
    zv::text::atomicWrite(copy.file, copy.bytes);
}

bool siteHasSheet(const SheetTable& sheet)
{
    return zv::text::findFile(zv::site::gs().GenbaFolder, sheet.siteCopy).has_value();
}

void ShowTemplateMissing(const SheetTable& sheet)
{
    zv::ui::MsgBox(std::string("「") + zv::site::gs().ProgramFolder + "」の中に「" + sheet.templateFile +
                       "」が存在しません。",
                   zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
}

}  // namespace zv::zorvatrine::precision
