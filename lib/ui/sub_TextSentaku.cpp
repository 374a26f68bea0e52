#include "ui/sub_TextSentaku.h"

#include "ui/Controls.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace zv::ui::sub_TextSentaku {

void TextSentaku(QLineEdit* box)
{
    selectAll(box);
    box->setFocus();
}

void TextSentaku(QPlainTextEdit* box)
{
    selectAll(box);
    box->setFocus();
}

}  // namespace zv::ui::sub_TextSentaku
