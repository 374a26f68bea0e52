#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zv::ui;
namespace keyboard = zv::ui::testing::keyboard;
using ::testing::HasSubstr;

namespace {

TEST(EntryRule, NumbersOfAFieldsKind) {
    struct Case {
        const char* typed;
        NumberKind kind;
        Refusal why;
        const char* value;
    };
    NumberKind threeDecimals;
    threeDecimals.decimals = 3;
    NumberKind exponent;
    exponent.exponent = true;
    NumberKind angle;
    angle.shape = NumberKind::Shape::PackedAngle;
    NumberKind date;
    date.shape = NumberKind::Shape::PackedDate;
    NumberKind latitude;
    latitude.shape = NumberKind::Shape::DegreesMinutes;
    NumberKind yearMonth;  // as the river tables hold it: two decimals below 100
    yearMonth.shape = NumberKind::Shape::YearMonth;
    yearMonth.decimals = 2;
    yearMonth.min = 0;
    yearMonth.max = 99.99;
    NumberKind small;
    small.min = 0;
    small.max = 99.9;
    const Case cases[] = {
        {"１０", {}, Refusal::None, "10"},
        {"－３６．５", {}, Refusal::None, "-36.5"},
        {"＋１", {}, Refusal::None, "+1"},
        {"−2", {}, Refusal::None, "-2"},
        {"　12.5 ", {}, Refusal::None, "12.5"},
        {"", {}, Refusal::None, ""},
        {".5", {}, Refusal::None, ".5"},
        {"12.", {}, Refusal::None, "12."},
        {"12,5", {}, Refusal::NotNumber, nullptr},
        {"１２，５", {}, Refusal::NotNumber, nullptr},
        {"12a.5", {}, Refusal::NotNumber, nullptr},
        {"1-0", {}, Refusal::NotNumber, nullptr},
        {"1.2.3", {}, Refusal::NotNumber, nullptr},
        {"--1", {}, Refusal::NotNumber, nullptr},
        {"1e3", {}, Refusal::NotNumber, nullptr},
        {"1e3", exponent, Refusal::None, "1e3"},
        {"1e300", exponent, Refusal::Range, nullptr},
        {"2147483648", {}, Refusal::Range, nullptr},
        {"-2147483647", {}, Refusal::None, "-2147483647"},
        {"1.2345", threeDecimals, Refusal::Decimals, nullptr},
        {"1.234", threeDecimals, Refusal::None, "1.234"},
        {"100", small, Refusal::Range, nullptr},
        {"-0.1", small, Refusal::Range, nullptr},
        {"35.04231846", angle, Refusal::None, "35.04231846"},
        {"-139.5959", angle, Refusal::None, "-139.5959"},
        {"35.6", angle, Refusal::NotAngle, nullptr},
        {"35.0460", angle, Refusal::NotAngle, nullptr},
        {"１９９７．０８０６", date, Refusal::None, "1997.0806"},
        {"1997.1345", date, Refusal::NotDate, nullptr},
        {"1997.0231", date, Refusal::NotDate, nullptr},
        {"1997.086", date, Refusal::NotDate, nullptr},
        {"1997.13.45", date, Refusal::NotNumber, nullptr},
        {"3504.6", latitude, Refusal::None, "3504.6"},
        {"３５５９．９", latitude, Refusal::None, "3559.9"},
        {"3560.0", latitude, Refusal::NotDegreesMinutes, nullptr},
        {"3599", latitude, Refusal::NotDegreesMinutes, nullptr},
        {"35.6", latitude, Refusal::None, "35.6"},  // 0°35.6′
        {"３．１０", yearMonth, Refusal::None, "3.10"},
        {"3.1", yearMonth, Refusal::None, "3.1"},  // October, as 3.10
        {"19.03", yearMonth, Refusal::None, "19.03"},
        {"3.13", yearMonth, Refusal::NotYearMonth, nullptr},
        {"3.00", yearMonth, Refusal::NotYearMonth, nullptr},
        {"3", yearMonth, Refusal::NotYearMonth, nullptr},
        {"3.123", yearMonth, Refusal::Decimals, nullptr},
        // A drawing scale is taken as its denominator, or refused whole.
        {" 1/500", drawingScale(), Refusal::None, "500"},
        {"１／２５０", drawingScale(), Refusal::None, "250"},
        {"1/32767", drawingScale(), Refusal::None, "32767"},
        {"1/5a0", drawingScale(), Refusal::NotScale, nullptr},
        {"1/50,0", drawingScale(), Refusal::NotScale, nullptr},
        {"1/250.5", drawingScale(), Refusal::NotScale, nullptr},
        {"1/0", drawingScale(), Refusal::NotScale, nullptr},
        {"1/32768", drawingScale(), Refusal::NotScale, nullptr},
        {"1/-500", drawingScale(), Refusal::NotScale, nullptr},
        {"500", drawingScale(), Refusal::NotScale, nullptr},
        {"2/500", drawingScale(), Refusal::NotScale, nullptr},
        {"1 / 500", drawingScale(), Refusal::NotScale, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const EntryCheck check = checkNumber(c.typed, c.kind);
        EXPECT_EQ(check.why, c.why);
        if (c.value) { EXPECT_EQ(check.value, c.value); }
    }
}

TEST(EntryRule, ARefusedScaleSaysWhatAScaleIs) {
    const EntryCheck c = checkNumber("1/5a0", drawingScale());
    EXPECT_EQ(refusalMessage(c, "縮尺"),
              "「縮尺」の 「1/5a0」 は縮尺として読めません。\n\n一覧から選ぶか、「1/500」のように 1/1 ～ 1/32767 "
              "で入力してください。");
}

TEST(EntryRule, TextBoundForACp932File) {
    EXPECT_TRUE(checkText("吉田測点,1", {}));
    const EntryCheck notHeld = checkText("BM𠮷1", {});
    EXPECT_EQ(notHeld.why, Refusal::NotCp932);
    EXPECT_EQ(notHeld.bad, "𠮷");
    EXPECT_EQ(checkText("鷗", {}).why, Refusal::NotCp932);
    EXPECT_EQ(checkText("TD=,12,5", {true}).why, Refusal::Comma);
    EXPECT_EQ(refusalMessage(checkText("12,5", {true}), "TD"), "「TD」に「,」は使えません（カンマ区切りのファイルの項目がずれます）。");
    // A field takes no line break, whichever the platform's, unless it is declared a field
    // of several lines: a field that forgets to say what it is is one line of its file.
    for (const TextKind& kind : {TextKind{}, TextKind{.refuseComma = true}, TextKind{.maxBytes = 15}})
        for (const char* typed : {"作業\n名", "作業\r\n名", "作業名\n", "\r作業名"})
            EXPECT_EQ(checkText(typed, kind).why, Refusal::LineBreak) << typed;
    EXPECT_TRUE(checkText("作業名", {}));
    EXPECT_TRUE(checkText("作業\n名", {.severalLines = true}));
    EXPECT_TRUE(checkText("作業\r\n名", {.severalLines = true}));
    EXPECT_EQ(refusalMessage(checkText("作業\n名", {}), "作業名"),
              "「作業名」に改行があります。\n\n「作業名」は１行で入力してください。");
    EXPECT_EQ(refusalMessage(checkNumber("3.13", {.decimals = 2, .shape = NumberKind::Shape::YearMonth}), "実測年月"),
              "「実測年月」の 「3.13」 は年月として読めません。\n\n年.月 の形（3年10月 → 3.10、月は 1 ～ 12）で入力してください。");
}

// A tab or another control character pasted into a name reaches its file as a raw byte
// (the readers refuse it, the report columns after it shift): refused naming the field,
// in a box of one line or of several, a line break of a box of several lines excepted.
TEST(EntryRule, ATabOrAControlCharacterInATextIsRefusedNamingTheField) {
    const struct {
        const char* typed;
        TextKind kind;
        const char* bad;
    } refused[] = {
        {"K\t1", {}, "タブ"},
        {"\tK1", {.maxBytes = 15}, "タブ"},
        {"K1\t", {.refuseComma = true}, "タブ"},
        {"作業\n名\t", {.severalLines = true}, "タブ"},
        {"K\x01" "1", {}, "制御文字"},
        {"K\x1b", {}, "制御文字"},
        {"K\x7f", {.severalLines = true}, "制御文字"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        const EntryCheck check = checkText(c.typed, c.kind);
        EXPECT_EQ(check.why, Refusal::ControlChar);
        EXPECT_EQ(check.bad, c.bad);
    }
    EXPECT_EQ(refusalMessage(checkText("K\t1", {}), "点名", 3),
              "3 行目の「点名」にタブは使えません（ファイルの項目や帳票の桁がずれます）。\n\n3 行目の「点名」は文字だけで入力してください。");
    for (const char* sound : {"K 1", "ＫＡ－１　２"})
        EXPECT_TRUE(checkText(sound, {})) << sound;
    EXPECT_TRUE(checkText("作業\r\n名", {.severalLines = true}));
}

// The limit of a name field is its bytes in the file: a full-width character takes two, so
// a name that fits by its characters may not fit by its bytes.
TEST(EntryRule, ANameLongerThanItsFileFieldIsRefused) {
    const TextKind ten{.maxBytes = 10};
    struct Case {
        const char* typed;
        Refusal why;
    };
    const Case cases[] = {
        {"", Refusal::None},
        {"ABCDEFGHIJ", Refusal::None},     // ten bytes exactly
        {"ABCDEFGHIJK", Refusal::TooLong},
        {"吉田測No1", Refusal::None},      // three full-width and three half-width: 6 + 3 = 9 bytes
        {"ｱｲｳｴｵｶｷｸｹｺ", Refusal::None},     // half-width kana take one byte each
        {"吉田測点12", Refusal::None},     // 8 + 2 = 10
        {"吉田測点123", Refusal::TooLong},  // 8 + 3 = 11
        {"BM𠮷1", Refusal::NotCp932},      // the character is named before the length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(checkText(c.typed, ten).why, c.why);
    }
    EXPECT_TRUE(checkText("吉田測点123456789", {}));  // no limit set
    EXPECT_EQ(refusalMessage(checkText("ABCDEFGHIJK", ten), "点名", 3),
              "3 行目の「点名」の 「ABCDEFGHIJK」 は長すぎて、ファイルの項目に入りきりません。\n\n半角 10 文字（全角 5 文字）以内で入力してください。");
}

// A point name whose writer drops the blanks around it: those blanks count against no
// limit (a box that looked empty held blanks before the name was typed), the blanks inside
// it and the name itself do.
TEST(EntryRule, BlanksAroundANameTheWriterDropsDoNotCountAgainstItsLength) {
    const TextKind name{.maxBytes = 15, .blanksDropped = true};
    const struct {
        const char* typed;
        Refusal why;
    } cases[] = {
        {"               P1", Refusal::None},
        {"P1               ", Refusal::None},
        {"   ABCDEFGHIJKLMNO   ", Refusal::None},  // fifteen between the blanks
        {"   ABCDEFGHIJKLMNOP", Refusal::TooLong},
        {"ABCDEFG  HIJKLMNO", Refusal::TooLong},    // the blanks inside are the name's
        {"  測点１２３４５  ", Refusal::None},      // seven full-width: 14 bytes
        {"  測点１２３４５６  ", Refusal::TooLong},  // eight: 16 bytes
        {"                 ", Refusal::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(checkText(c.typed, name).why, c.why);
    }
    // Where the writer keeps the blanks, they are part of what must fit.
    EXPECT_EQ(checkText("               P1", {.maxBytes = 15}).why, Refusal::TooLong);
}

// Where a writer counts characters (cuts the text at the field's width in characters),
// a full-width character takes one; a number kept as typed is held to its field's width
// the same way, blanks and all, since the writer cuts it there.
TEST(EntryRule, AFieldOfCharactersRefusesWhatIsLongerThanItsWidth) {
    const TextKind thirteen{.maxChars = 13};
    struct Case {
        const char* typed;
        Refusal why;
    };
    const Case texts[] = {
        {"No.1+12.50", Refusal::None},
        {"ABCDEFGHIJKLM", Refusal::None},       // 13 exactly
        {"ABCDEFGHIJKLMN", Refusal::TooLong},
        {"測点一二三四五六七八九十", Refusal::None},  // 12 full-width characters: 24 bytes, 12 characters
        {"測点一二三四五六七八九十壱弐", Refusal::TooLong},
        {"𠮷", Refusal::NotCp932},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(checkText(c.typed, thirteen).why, c.why);
    }
    const NumberKind twelve{.shape = NumberKind::Shape::PackedAngle, .maxChars = 12};
    const Case numbers[] = {
        {"35.042318461", Refusal::None},        // 12 characters
        {"３５．０４２３１８４６１", Refusal::None},  // its full-width typing
        {"35.0423184612", Refusal::TooLong},    // would be stored as 35.042318461
        {" 35.042318461", Refusal::TooLong},    // the writer keeps the blank
        {"35.0423a", Refusal::NotNumber},       // no number before its length
        {"35.6000", Refusal::NotAngle},
    };
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(checkNumber(c.typed, twelve).why, c.why);
    }
    EXPECT_EQ(refusalMessage(checkText("ABCDEFGHIJKLMN", thirteen), "測点"),
              "「測点」の 「ABCDEFGHIJKLMN」 は長すぎて、ファイルの項目に入りきりません。\n\n13 文字以内で入力してください。");
    EXPECT_EQ(refusalMessage(checkNumber("35.0423184612", twelve), "緯度"),
              "「緯度」の 「35.0423184612」 は長すぎて、ファイルの項目に入りきりません。\n\n12 文字以内で入力してください。");
}

// A window in miniature: a height box and a point-name box before the write button.
class HeightForm : public Form {
public:
    HeightForm() {
        txtHeight = makeTextBox(this, "txtHeight", {120, 120, 1500, 300});
        txtName = makeTextBox(this, "txtName", {120, 600, 1500, 300});
        cmdWrite = makeButton(this, "cmdWrite", "書き込み", {120, 1100, 1500, 400});
        cmdEnd = makeButton(this, "cmdEnd", "終了", {120, 1600, 1500, 300});
        QObject::connect(cmdEnd, &QPushButton::clicked, [this] { ended = true; });
        onLostFocus(txtHeight, [this] { ++heightLeft; });
        numberEntry(txtHeight, "既知点標高");
        textEntry(txtName, "測点名");
        QObject::connect(cmdWrite, &QPushButton::clicked, [this] {
            if (!entriesAccepted(this)) return;
            written = txtHeight->text().toStdString() + "|" + txtName->text().toStdString();
        });
        Move(0, 0, 2000, 2200);
    }
    QLineEdit *txtHeight, *txtName;
    QPushButton *cmdWrite, *cmdEnd;
    bool ended = false;
    int heightLeft = 0;
    std::string written;
};

TEST(EntryRule, AFullWidthNumberIsTakenAsItsAsciiReading) {
    HeightForm form;
    form.showModeless();
    QApplication::setActiveWindow(&form);
    keyboard::clickInto(form.txtHeight);
    keyboard::type("１０．５");
    EXPECT_EQ(form.txtHeight->text(), QString("10.5"));
    keyboard::press(Qt::Key_Tab);
    EXPECT_TRUE(keyboard::hasFocus(form.txtName));
    EXPECT_EQ(form.heightLeft, 1);
    keyboard::type("ＢＭ１");
    form.cmdWrite->click();
    EXPECT_EQ(form.written, "10.5|ＢＭ１");
}

TEST(EntryRule, LeavingABoxWithWhatItsFieldRefusesKeepsTheFocusThere) {
    for (const char* typed : {"12,5", "12a.5", "1e300"}) {
        SCOPED_TRACE(typed);
        HeightForm form;
        form.showModeless();
        QApplication::setActiveWindow(&form);
        keyboard::clickInto(form.txtHeight);
        keyboard::type(typed);
        EXPECT_EQ(form.txtHeight->text().toStdString(), typed);  // no keystroke dropped
        {
            zv::ui::testing::ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー",
                                   HasSubstr(std::string("「既知点標高」の 「") + typed + "」 は数値として読めません。"));
            keyboard::press(Qt::Key_Tab);
        }
        EXPECT_TRUE(keyboard::hasFocus(form.txtHeight));
        EXPECT_EQ(form.heightLeft, 0);  // the window's own handler never saw the value
        // The write button refuses it too and writes nothing.
        {
            zv::ui::testing::ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「既知点標高」"));
            form.cmdWrite->click();
        }
        EXPECT_EQ(form.written, "");
        keyboard::retypeInto(form.txtHeight, "12.5");
        form.cmdWrite->click();
        EXPECT_EQ(form.written, "12.5|");
    }
}

TEST(EntryRule, ATextBoxRefusesACharacterItsFileCannotHold) {
    HeightForm form;
    form.showModeless();
    QApplication::setActiveWindow(&form);
    keyboard::clickInto(form.txtName);
    keyboard::type("BM𠮷1");
    {
        zv::ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「測点名」の「𠮷」は Shift-JIS にない文字"));
        form.cmdWrite->click();
    }
    EXPECT_EQ(form.written, "");
    EXPECT_TRUE(keyboard::hasFocus(form.txtName));
}

// A box's limit is that of its window's design, in characters: a character beyond the
// basic plane (two UTF-16 units) is never cut in half at it. A text box shows it whole, to
// be refused naming the field; a number box, which it cannot be part of, does not take it.
TEST(EntryRule, ACharacterBeyondTheBasicPlaneIsNeverCutInHalfAtABoxsLimit) {
    Form form;
    auto* name = makeTextBox(&form, "txtName", {120, 120, 1500, 300});
    auto* height = makeTextBox(&form, "txtHeight", {120, 600, 1500, 300});
    name->setMaxLength(3);
    height->setMaxLength(3);
    textEntry(name, "測点名");
    numberEntry(height, "標高");
    form.Move(0, 0, 2000, 1400);
    form.showModeless();
    QApplication::setActiveWindow(&form);
    keyboard::clickInto(name);
    keyboard::type("AB𠮷C");
    EXPECT_EQ(name->text().toStdString(), "AB𠮷");
    keyboard::retypeInto(name, "測点名称");
    EXPECT_EQ(name->text().toStdString(), "測点名");
    keyboard::retypeInto(name, "𠮷");
    {
        zv::ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「測点名」の「𠮷」は Shift-JIS にない文字"));
        EXPECT_FALSE(entriesAccepted(&form));
    }
    keyboard::retypeInto(name, "");
    keyboard::clickInto(height);
    keyboard::type("12𠮷");
    EXPECT_EQ(height->text().toStdString(), "12");
    EXPECT_TRUE(entriesAccepted(&form));
}

TEST(EntryRule, ANameBoxRefusesANameItsFileFieldCannotHold) {
    HeightForm form;
    textEntry(form.txtName, "測点名", {.maxBytes = 10});
    form.showModeless();
    QApplication::setActiveWindow(&form);
    keyboard::clickInto(form.txtName);
    keyboard::type("吉田測点123");
    EXPECT_EQ(form.txtName->text().toStdString(), "吉田測点123");  // nothing cut unseen
    {
        zv::ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「測点名」の 「吉田測点123」 は長すぎて"));
        keyboard::press(Qt::Key_Tab);
    }
    EXPECT_TRUE(keyboard::hasFocus(form.txtName));
    {
        zv::ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("半角 10 文字（全角 5 文字）以内"));
        form.cmdWrite->click();
    }
    EXPECT_EQ(form.written, "");
    keyboard::retypeInto(form.txtName, "吉田測点12");
    form.cmdWrite->click();
    EXPECT_EQ(form.written, "|吉田測点12");
}

}  // namespace

namespace {

// A click on the write button moves the focus out of the box first: one refusal is shown,
// not one for the focus and another for the button.
TEST(EntryRule, AClickOnTheButtonShowsTheRefusalOnce) {
    HeightForm form;
    form.showModeless();
    QApplication::setActiveWindow(&form);
    keyboard::clickInto(form.txtHeight);
    keyboard::type("1000,5");
    {
        zv::ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「既知点標高」"));
        QTest::mouseClick(form.cmdWrite, Qt::LeftButton);
    }
    EXPECT_EQ(form.written, "");
    EXPECT_TRUE(keyboard::hasFocus(form.txtHeight));
    // A button that writes nothing is not held up by the refused entry.
    QTest::mouseClick(form.cmdEnd, Qt::LeftButton);
    EXPECT_TRUE(form.ended);
}

// A window in miniature with a field of each kind a text reaches its file through: a box
// and a grid cell of a plain item, of an item written unquoted between commas, and a box
// of a quoted item.
class TextFieldsForm : public Form {
public:
    TextFieldsForm() {
        txtSagyou = makeTextBox(this, "txtSagyou", {120, 120, 3000, 300});
        txtName = makeTextBox(this, "txtName", {120, 520, 3000, 300});
        txtKaisya = makeTextBox(this, "txtKaisya", {120, 920, 3000, 300});
        SS1 = makeGrid(this, "SS1", {120, 1400, 5000, 1500}, 2, 4);
        SS1->setColHeader(1, "測点名");
        SS1->setColHeader(2, "備考");
        SS1->setTextCell(1, 10);
        SS1->setTextCell(2, 20);
        Grid::CellFormat name = SS1->cellFormat(1);
        name.refuseComma = true;
        SS1->setCellFormat(1, name);
        cmdWrite = makeButton(this, "cmdWrite", "書き込み", {120, 3100, 1500, 400});
        textEntry(txtSagyou, "作業名", {.maxBytes = 20});
        textEntry(txtName, "点名", {.refuseComma = true});
        textEntry(txtKaisya, "会社名", {.refuseQuote = true});
        QObject::connect(cmdWrite, &QPushButton::clicked, [this] {
            if (!entriesAccepted(this)) return;
            written = txtSagyou->text().toStdString() + "|" + txtName->text().toStdString() + "|" +
                      txtKaisya->text().toStdString() + "|" + SS1->GetText(1, 1) + "|" + SS1->GetText(2, 1);
        });
        Move(0, 0, 5500, 4000);
    }
    QLineEdit *txtSagyou, *txtName, *txtKaisya;
    Grid* SS1;
    QPushButton* cmdWrite;
    std::string written;
};

// Whatever a field's file cannot hold is refused with the field's message, typed or
// pasted, in a box or a grid cell, and nothing is written; what it can hold is written as
// typed. No field has to ask for the line break to be refused.
TEST(EntryRule, EveryTextFieldRefusesWhatItsFileCannotHoldTypedOrPasted) {
    enum Field { WorkName, NameBox, QuotedBox, NameCell, NoteCell };
    const char* const fieldNames[] = {"「作業名」", "「点名」", "「会社名」", "1 行目の「測点名」", "1 行目の「備考」"};
    const char* const lineBreak = "に改行があります";
    const struct Case {
        const char* text;
        bool pasted;
        std::vector<Field> refusedIn;  // every other field takes it
        const char* why;
        bool boxesOnly = false;  // a length the grid's cells cut to their columns as they are entered
    } cases[] = {
        {"A\tB", true, {WorkName, NameBox, QuotedBox, NameCell, NoteCell}, "にタブは使えません"},
        {"AB\nCD", true, {WorkName, NameBox, QuotedBox, NameCell, NoteCell}, lineBreak},
        {"AB\r\nCD", true, {WorkName, NameBox, QuotedBox, NameCell, NoteCell}, lineBreak},
        {"AB\rCD", true, {WorkName, NameBox, QuotedBox, NameCell, NoteCell}, lineBreak},
        {"AB\x1b", true, {WorkName, NameBox, QuotedBox, NameCell, NoteCell}, "に制御文字は使えません"},
        {"P,5", false, {NameBox, NameCell}, "に「,」は使えません"},
        {"P,5", true, {NameBox, NameCell}, "に「,」は使えません"},
        {"A\"B", false, {QuotedBox}, "に「\"」は使えません"},
        {"A\"B", true, {QuotedBox}, "に「\"」は使えません"},
        {"ＢＭ１", false, {}, ""},
        {"きじゅん", false, {}, ""},
        {"ｷｼﾞｭﾝ", true, {}, ""},
        {"BM 1", false, {}, ""},
        {"ABCDEFGHIJ", false, {}, ""},  // the grid name's ten columns
        {"ABCDEFGHIJ１２３４５", true, {}, "", true},  // the work name's 20 bytes
        {"ABCDEFGHIJ１２３４５6", true, {WorkName}, "は長すぎて", true},
    };
    for (const Case& c : cases) {
        for (const Field field : {WorkName, NameBox, QuotedBox, NameCell, NoteCell}) {
            if (field >= NameCell && c.boxesOnly) continue;
            SCOPED_TRACE(std::string(c.pasted ? "pasted " : "typed ") + c.text + " into " + fieldNames[field]);
            TextFieldsForm form;
            form.showModeless();
            QApplication::setActiveWindow(&form);
            const std::string text = c.text;
            if (field < NameCell) {
                QLineEdit* box = field == WorkName ? form.txtSagyou : field == NameBox ? form.txtName : form.txtKaisya;
                keyboard::clickInto(box);
                if (c.pasted) {
                    QApplication::clipboard()->setText(QString::fromUtf8(c.text));
                    keyboard::press(Qt::Key_V, Qt::ControlModifier);
                } else {
                    keyboard::type(text);
                }
                ASSERT_EQ(box->text().toStdString(), text);  // the box holds it raw, as it would reach the file
            } else {
                form.SS1->SetFocus();
                form.SS1->SetActiveCell(field == NameCell ? 1 : 2, 1);
                // The first character opens the cell's editor.
                const size_t first = QString::fromUtf8(c.text).left(1).toUtf8().size();
                keyboard::type(text.substr(0, first));
                if (c.pasted) {
                    QApplication::clipboard()->setText(QString::fromUtf8(text.substr(first)));
                    keyboard::press(Qt::Key_V, Qt::ControlModifier);
                } else {
                    keyboard::type(text.substr(first));
                }
            }
            const bool refused = std::find(c.refusedIn.begin(), c.refusedIn.end(), field) != c.refusedIn.end();
            {
                zv::ui::testing::ScopedDialogs dialogs;
                if (refused)
                    dialogs->expectMessage(Answer::OK, "入力エラー",
                                           ::testing::AllOf(::testing::StartsWith(fieldNames[field]), HasSubstr(c.why)));
                form.cmdWrite->click();
                dialogs->verifyAllUsed();
            }
            if (refused) {
                EXPECT_EQ(form.written, "");
                continue;
            }
            const std::string cells[] = {field == WorkName ? text : "", field == NameBox ? text : "",
                                         field == QuotedBox ? text : "", field == NameCell ? text : "",
                                         field == NoteCell ? text : ""};
            EXPECT_EQ(form.written, cells[0] + "|" + cells[1] + "|" + cells[2] + "|" + cells[3] + "|" + cells[4]);
        }
    }
}

// A window with a frame of options it can hide and a tab strip of two pages.
class PagedForm : public Form {
public:
    PagedForm() {
        fraMesh = makeFrame(this, "fraMesh", "方眼", {120, 120, 1800, 700});
        txtPitch = makeTextBox(fraMesh, "txtPitch", {120, 300, 1500, 300});
        numberEntry(txtPitch, "メッシュ間隔");
        SSTab = makeTabs(this, "SSTab", {120, 900, 1800, 1000}, {"一", "二"});
        txtFirst = makeTextBox(tabPage(SSTab, 0), "txtFirst", {120, 120, 1500, 300});
        txtSecond = makeTextBox(tabPage(SSTab, 1), "txtSecond", {120, 120, 1500, 300});
        numberEntry(txtFirst, "器械高");
        numberEntry(txtSecond, "杭高");
        Move(0, 0, 2200, 2200);
    }
    QGroupBox* fraMesh;
    QTabWidget* SSTab;
    QLineEdit *txtPitch, *txtFirst, *txtSecond;
};

// What the window has hidden is no field of what it writes; a tab page behind the one in
// front still is, and its refused box is brought to the front to take the focus.
TEST(EntryRule, HiddenFramesAreNoFieldsButTabPagesBehindAre) {
    PagedForm form;
    form.showModeless();
    QApplication::setActiveWindow(&form);
    keyboard::clickInto(form.txtFirst);
    form.txtPitch->setText("abc");
    form.fraMesh->hide();   // as an option not chosen hides it
    form.txtFirst->setText("1.5");
    EXPECT_TRUE(entriesAccepted(&form));

    form.txtSecond->setText("1.2a");
    ASSERT_EQ(form.SSTab->currentIndex(), 0);
    {
        zv::ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「杭高」"));
        EXPECT_FALSE(entriesAccepted(&form));
    }
    EXPECT_EQ(form.SSTab->currentIndex(), 1);
    EXPECT_TRUE(keyboard::hasFocus(form.txtSecond));

    form.fraMesh->show();
    {
        zv::ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「メッシュ間隔」"));
        EXPECT_FALSE(entriesAccepted(&form));
    }
}

}  // namespace

namespace {

// An editable list whose box is a number field, before a box the focus moves on to.
class CountForm : public Form {
public:
    CountForm() {
        Combo1 = makeCombo(this, "Combo1", {120, 120, 900, 330}, false);
        for (const char* item : {" 0", " 1", " 2", " 3", "25"}) Combo1->addItem(item);
        NumberKind count;
        count.decimals = 0;
        numberEntry(Combo1->lineEdit(), "桁数", count);
        txtNext = makeTextBox(this, "txtNext", {120, 600, 1500, 300});
        Move(0, 0, 2000, 1400);
    }
    QComboBox* Combo1;
    QLineEdit* txtNext;
};

}  // namespace

// The list hands its focus to its box and back: leaving the list refuses what its box
// holds as leaving a box does.
TEST(EntryRule, LeavingAnEditableListRefusesWhatItsBoxHolds) {
    CountForm form;
    form.showModeless();
    QApplication::setActiveWindow(&form);
    keyboard::clickInto(form.Combo1->lineEdit());
    keyboard::retypeInto(form.Combo1->lineEdit(), "2,5");
    {
        zv::ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「桁数」の 「2,5」"));
        keyboard::press(Qt::Key_Tab);
    }
    EXPECT_TRUE(keyboard::hasFocus(form.Combo1->lineEdit()));
    keyboard::retypeInto(form.Combo1->lineEdit(), "２");
    keyboard::press(Qt::Key_Tab);
    EXPECT_TRUE(keyboard::hasFocus(form.txtNext));
    EXPECT_EQ(form.Combo1->currentText().toStdString(), "2");
    // A number list completes nothing from its items: "2" typed stays 2, never 25.
    keyboard::clickInto(form.Combo1->lineEdit());
    keyboard::retypeInto(form.Combo1->lineEdit(), "2");
    EXPECT_EQ(form.Combo1->currentText().toStdString(), "2");
}

// The boxes a window's check finds without a rule: what the surveyor can type into now and
// no mark holds. A hidden frame, a disabled or read-only box and a grid's cell editor are
// none of them; a tab page behind and an editable list's box are; a free box is passed.
TEST(EntryRule, TheBoxesNoRuleHoldsAreFoundAndAFreeBoxIsPassed) {
    PagedForm form;
    QLineEdit* txtFile = makeTextBox(&form, "txtFile", {120, 1950, 900, 250});
    QLineEdit* txtDisabled = makeTextBox(&form, "txtDisabled", {1100, 1950, 900, 250});
    QLineEdit* txtShown = makeTextBox(&form, "txtShown", {120, 1700, 900, 250});
    QLineEdit* txtHidden = makeTextBox(form.fraMesh, "txtHidden", {120, 50, 900, 250});
    QComboBox* Combo1 = makeCombo(tabPage(form.SSTab, 1), "Combo1", {120, 500, 900, 330}, false);
    Grid* SS1 = makeGrid(&form, "SS1", {1100, 1700, 900, 250}, 2, 2);
    form.showModeless();
    txtDisabled->setEnabled(false);
    txtShown->setReadOnly(true);
    freeEntry(txtFile);
    const auto unmarked = [&] { return unmarkedEntries(&form); };
    EXPECT_THAT(unmarked(), ::testing::UnorderedElementsAre(txtHidden, Combo1->lineEdit()));
    EXPECT_EQ(entryMark(txtFile), EntryMark::Free);
    EXPECT_EQ(entryMark(form.txtFirst), EntryMark::Number);
    EXPECT_EQ(entryMark(Combo1->lineEdit()), EntryMark::None);

    // A grid's cell being edited follows the grid's own rule.
    QApplication::setActiveWindow(&form);
    SS1->SetFocus();
    SS1->SetActiveCell(1, 1);
    keyboard::type("1");
    form.fraMesh->hide();
    textEntry(Combo1->lineEdit(), "点名");
    EXPECT_EQ(entryMark(Combo1->lineEdit()), EntryMark::Text);
    EXPECT_TRUE(unmarked().empty());
}
