/*
 * Shows the contact text in a message box with a single OK button; the adjacent literals join into
 * one string, so each line break has to be written out as \n.
 */
#include "bas_ZorvatrineHelp.h"

#include "ui/DialogService.h"

namespace bas_ZorvatrineHelp {

void ShowContact()
{
    zv::ui::MsgBox("操作説明書（PDF）は、下記のホームページよりダウンロードしてください。\n\n"
                   "ご質問・ご要望は、電子メールにてお寄せください。\n\n"
                   "  Zorvatrine サポート窓口\n"
                   "  〒000-0000  （所在地は製品添付の案内をご覧ください）\n"
                   "  測量計算システム  Zorvatrine\n"
                   "  担当 ： サポート担当\n"
                   "  E-mail ： support@zorvatrine.example\n"
                   "  URL ： https://zorvatrine.example/",
                   zv::ui::Icon::Question, zv::ui::Buttons::OK, "Zorvatrine Help");
}

}  // namespace bas_ZorvatrineHelp
