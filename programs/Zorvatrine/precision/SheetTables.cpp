#include "SheetTables.h"

#include "site/Globals.h"
#include "site/SheetTemplate.h"
#include "text/Files.h"
#include "ui/DialogService.h"

namespace zv::zorvatrine::precision {

void copySheet(const SheetTable& sheet) { zv::site::copyTemplate(sheet.templateFile, sheet.siteCopy); }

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
