#include "SedimentvolTexts.h"

#include "site/InstallationSettings.h"
#include "text/RuntimeError.h"

namespace zv::sedimentvol {

std::string eraHint()
{
    std::string era;
    try {
        if (const auto setting = site::readEraFile())
            era = setting->Nengou;
    } catch (const text::RuntimeError&) {
        // A hint without the era name still shows how the value is typed.
    }
    return "[ " + era + "元年５月 → 1.05 ]";
}

std::string completionText(int pages)
{
    const std::string n = std::to_string(pages);
    return "**  作成終了  **   ・堆砂量計算成果表 基本シート  ( 堆砂量計算成果表.xls ) が 1ﾍﾟｰｼﾞ分作成されました。\n"
           "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000 ・堆砂量計算成果表 作成ファイル( "
           "Sedimentvol.csv ) が " +
           n +
           "ﾍﾟｰｼﾞ分作成されました。\n\n\n"
           "堆砂量計算成果表の作成方法\n\n"
           "\u3000\u30001. 「基本シートの表示」をクリックして「Excel」を起動します。\n"
           "\u3000\u30002. 基本シートを " +
           n +
           "ﾍﾟｰｼﾞ分作成して終了します。\n"
           "\u3000\u30003. 「CSV計算書の表示」をクリックして「Excel」を起動します。。\n"
           "\u3000\u30004. 作成ファイルのシートを全てコピーして終了します。\n"
           "\u3000\u30005. 再度、「基本シートの表示」をクリックして「Excel」を起動します。\n"
           "\u3000\u30006. 基本シートに先ほどコピーしたシートを張り付けます。\n"
           "\u3000\u30007. 作成終了";
}

}  // namespace zv::sedimentvol
