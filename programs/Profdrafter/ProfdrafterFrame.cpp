/*
 * Fits the shared section drawing frame to the longitudinal program: its fixed texts go in
 * together with a callback that builds the graphics window.
 */
#include "ProfdrafterFrame.h"

#include "frmProfdrafter.h"

namespace zv::profdrafter {

const corridor::forms::SectionDrafterTexts& frameTexts()
{
    static const corridor::forms::SectionDrafterTexts texts = {
        "MDIProfdrafter",
        "縦断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換",
        "RoadprofileKekka.sav",
        "縦断結果File がありません。",
        "「縦断測量」 からやり直してください。",
        "縦断データ → DXFファイル変換",
        1,
        1,
        false,
    };
    return texts;
}

std::unique_ptr<corridor::forms::SectionDrafterFrame> makeFrame()
{
    return std::make_unique<corridor::forms::SectionDrafterFrame>(
        frameTexts(), [](corridor::forms::SectionDrafterFrame* frame) -> ui::Form* { return new frmProfdrafter(frame); });
}

frmProfdrafter* mainWindowOf(const corridor::forms::SectionDrafterFrame& frame)
{
    // Null when the frame has no main window or holds one of another type, so test the result
    // before use.
    return qobject_cast<frmProfdrafter*>(frame.mainWindow());
}

}  // namespace zv::profdrafter
