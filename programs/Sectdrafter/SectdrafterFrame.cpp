/*
 * Sets up the shared section drawing frame for the route cross-sections, giving it this program's
 * texts and a factory for its main window.
 */
#include "SectdrafterFrame.h"

#include "frmSectdrafter.h"

namespace zv::sectdrafter {

const corridor::forms::SectionDrafterTexts& frameTexts()
{
    static const corridor::forms::SectionDrafterTexts texts = {
        "MDISectdrafter",
        "横断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換",
        "RoadsectionKekka.sav",
        "横断結果File がありません。",
        "「横断測量」 からやり直してください。",
        "横断データ → DXFファイル変換",
        1,
        2,
        true,
    };
    return texts;
}

std::unique_ptr<corridor::forms::SectionDrafterFrame> makeFrame()
{
    return std::make_unique<corridor::forms::SectionDrafterFrame>(
        frameTexts(), [](corridor::forms::SectionDrafterFrame* frame) -> ui::Form* { return new frmSectdrafter(frame); });
}

frmSectdrafter* mainWindowOf(const corridor::forms::SectionDrafterFrame& frame)
{
    // qobject_cast gives null when the main window is missing or of another class, so callers must
    // be ready for null.
    return qobject_cast<frmSectdrafter*>(frame.mainWindow());
}

}  // namespace zv::sectdrafter
