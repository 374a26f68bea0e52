/*
 * Supplies the organisation and administrator for result headers. ReadAdministrator turns a
 * missing file into a box and AbortFlag 1, while CheckAdministratorFile discards what it reads and
 * serves only to let a damaged file throw early.
 */
#include "site/bas_ProgramKanrisya.h"

#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "ui/DialogService.h"

namespace zv::site::bas_ProgramKanrisya {

void ReadAdministrator(std::string& organisation, std::string& administrator)
{
    const auto setting = site::readAdministratorFile();
    if (!setting) {
        ui::MsgBox("会社名・Program管理者が登録されていません。\n"
                   "本計算を一旦終了させて、メニューバーの「設定、Program管理者 登録」からやり直してください。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        site::gs().AbortFlag = 1;
        return;
    }
    organisation = setting->Kaisya;
    administrator = "PROGRAM 管理者  " + setting->Kanrisya;
}

void CheckAdministratorFile() { (void)site::readAdministratorFile(); }

}  // namespace zv::site::bas_ProgramKanrisya
