#include "frmZorvatrine.h"

frmZorvatrine::frmZorvatrine(QWidget* parent) : MdiFrame(parent) {
    setObjectName(QStringLiteral("frmZorvatrine"));
    setCaption("Zorvatrine");
    setBackColor(0x00FFC0C0);
}
