/*
 * Sets up the shared section drafter frame for river cross-sections, passing it the texts and a
 * factory for the graphics window, and hands that window back under its own type.
 */
#include "RivdrafterFrame.h"

#include "frmRivdrafter.h"

namespace zv::rivdrafter {

const corridor::forms::SectionDrafterTexts& frameTexts()
{
    static const corridor::forms::SectionDrafterTexts texts = {
        "MDIRivdrafter",
        "河川横断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換",
        "RivsectionKekka.sav",
        "河川横断結果File がありません。",
        "「河川横断測量」 からやり直してください。",
        "河川横断データ → DXFファイル変換",
        2,
        2,
        false,
    };
    return texts;
}

std::unique_ptr<corridor::forms::SectionDrafterFrame> makeFrame()
{
    return std::make_unique<corridor::forms::SectionDrafterFrame>(
        frameTexts(), [](corridor::forms::SectionDrafterFrame* frame) -> ui::Form* { return new frmRivdrafter(frame); });
}

frmRivdrafter* mainWindowOf(const corridor::forms::SectionDrafterFrame& frame)
{
    // Gives null for a frame without a main window or with one of another type.
    return qobject_cast<frmRivdrafter*>(frame.mainWindow());
}

}  // namespace zv::rivdrafter
