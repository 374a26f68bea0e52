/*
 * Builds the header boxes of hand-entry field books, fills their lists and attaches entry rules
 * and Enter handling. makeRouteHeader creates the controls and returns pointers to them, which
 * chainRouteHeader then needs for the rules and the focus order. Neither of them fills the lists;
 * that takes a separate call of fillConditionBoxes. It may come before or after the chaining,
 * because the pressure limit is worked out again whenever the unit text changes.
 */
#include "fieldbook/forms/HeaderBoxes.h"

#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <string>
#include <vector>

namespace zv::fieldbook::forms {

void fitTenColumnsOnEnter(std::initializer_list<std::pair<QLineEdit*, QWidget*>> boxes)
{
    for (const auto& pair : boxes) {
        QLineEdit* box = pair.first;
        QWidget* next = pair.second;
        // The pointers are captured by value because the handler runs long after the loop
        // variables and the list of pairs are gone. Both controls must still exist when Enter is
        // pressed.
        ui::onKeyPress(box, [box, next](int& key) {
            if (key != 13)
                return;
            key = 0;
            // Only Enter refits the text; leaving the box by mouse or Tab does not pass through
            // here, so the box then keeps what was typed.
            box->setText(ui::qs(text::fun_Str_Format::Str_Format(box->text().toStdString(), 10, 0)));
            next->setFocus();
        });
    }
}

void fillWeatherAndWind(QComboBox* weather, QComboBox* wind)
{
    static const std::vector<std::string> weathers = {"晴", "晴/曇", "晴/雨", "晴/雪", "曇", "曇/晴", "曇/雨", "曇/雪",
                                                      "雨", "雨/晴", "雨/曇", "雨/雪", "雪", "雪/晴", "雪/曇", "雪/雨"};
    static const std::vector<std::string> winds = {"無風", "軟風", "和風", "疾風", "強風"};
    weather->clear();
    for (const auto& w : weathers)
        weather->addItem(ui::qs(w));
    weather->setEditText("晴");
    wind->clear();
    for (const auto& w : winds)
        wind->addItem(ui::qs(w));
    // setEditText changes the text but does not move the current index to "軟風", so the choice has
    // to be read as text and not by index.
    wind->setEditText("軟風");
}

void fillConditionBoxes(QComboBox* weather, QComboBox* wind, QComboBox* pressureUnit)
{
    fillWeatherAndWind(weather, wind);
    pressureUnit->clear();
    pressureUnit->addItem("mmHg");
    pressureUnit->addItem("hPa");
    pressureUnit->setCurrentIndex(0);
    // The unit box is narrow beside the pressure: "mmHg" reads whole a little below the window's font.
    ui::shrinkFontToFit(pressureUnit);
}

void markWeatherAndWind(QComboBox* weather, QComboBox* wind)
{
    const ui::TextKind tenColumns{.refuseComma = true, .maxBytes = 10};
    // lineEdit() is null for a combo box that is not editable, so both lists must be editable
    // before they are marked.
    ui::textEntry(weather->lineEdit(), "天候", tenColumns);
    ui::textEntry(wind->lineEdit(), "風力", tenColumns);
}

void markConditionBoxes(QComboBox* weather, QComboBox* wind, QLineEdit* temperature, QLineEdit* pressure,
                        QComboBox* pressureUnit, QLineEdit* ppm)
{
    markWeatherAndWind(weather, wind);
    ui::numberEntry(temperature, "温度", {.maxChars = 8});
    // The pressure shares its field with a blank and the unit chosen.
    auto markPressure = [pressure, pressureUnit] {
        // The unit and one blank are taken off the 10 characters: "mmHg" leaves 9 - 4 = 5 for the
        // number, "hPa" leaves 9 - 3 = 6.
        ui::numberEntry(pressure, "気圧", {.maxChars = 9 - static_cast<int>(pressureUnit->currentText().size())});
    };
    // The signal below reports later changes only, so the limit for the unit already showing is
    // set here.
    markPressure();
    // With the pressure box as context object, Qt drops the connection when that box is destroyed,
    // and the handler cannot run on a dead pointer.
    QObject::connect(pressureUnit, &QComboBox::currentTextChanged, pressure, markPressure);
    ui::numberEntry(ppm, "気象補正値", {.maxChars = 10});
}

void markRouteLine(QLineEdit* route, QLineEdit* date, QLineEdit* model, QLineEdit* serial, QLineEdit* observer)
{
    const ui::TextKind tenCharacters{.refuseComma = true, .maxChars = 10};
    ui::textEntry(route, "路線名", tenCharacters);
    ui::textEntry(date, "年月日", tenCharacters);
    ui::textEntry(model, "機種", tenCharacters);
    ui::textEntry(serial, "器械番号", tenCharacters);
    // The observer is limited by bytes and the four boxes above by characters, so full-width text
    // reaches the limit sooner here.
    ui::textEntry(observer, "観測者", {.refuseComma = true, .maxBytes = 10});
}

RouteHeaderBoxes makeRouteHeader(QWidget* panel, const std::array<HeaderPlace, 11>& places)
{
    // Captions and units draw on this one counter, so the order of the calls below decides the
    // label names: the temperature caption becomes "Label10", its "℃" "Label11" and the pressure
    // caption "Label12". Inserting or moving an item renames every label after it.
    int label = 3;
    auto caption = [&](const HeaderPlace& p, const char* text) {
        QLabel* l = ui::makeLabel(panel, "Label" + std::to_string(label++), text, {p.left, p.top, p.captionWidth, 300});
        l->setStyleSheet("background-color: #C0FFFF;");
    };
    // A place with left 100, caption width 900 and box width 1200 puts the box at 1020 and a unit
    // after it at 1020 + 1200 + 20 = 2240.
    auto boxAt = [](const HeaderPlace& p) {
        return ui::Twips{p.left + p.captionWidth + 20, p.top, p.boxWidth, 300};
    };
    auto box = [&](const HeaderPlace& p, const char* text, const char* name) {
        caption(p, text);
        return ui::makeTextBox(panel, name, boxAt(p));
    };
    auto list = [&](const HeaderPlace& p, const char* text, const char* name) {
        caption(p, text);
        return ui::makeCombo(panel, name, boxAt(p), false);
    };
    // A unit right of its box.
    auto unit = [&](const HeaderPlace& p, const char* text, int width) {
        const ui::Twips b = boxAt(p);
        ui::makeLabel(panel, "Label" + std::to_string(label++), text, {b.left + b.width + 20, p.top, width, 300});
    };
    RouteHeaderBoxes h{};
    h.txtRosen = box(places[0], "路線名：", "txtRosen");
    h.txtDate = box(places[1], "年月日：", "txtDate");
    h.txtKisyu = box(places[2], "機 種：", "txtKisyu");
    h.txtKikai = box(places[3], "器械番号：", "txtKikai");
    h.txtName = box(places[4], "観測者：", "txtName");
    h.Combo1 = list(places[5], "天 候：", "Combo1");
    h.Combo2 = list(places[6], "風 力：", "Combo2");
    h.txtOndo = box(places[7], "温 度：", "txtOndo");
    unit(places[7], "℃", 240);
    h.txtKiatu = box(places[8], "気 圧：", "txtKiatu");
    const ui::Twips pressure = boxAt(places[8]);
    // The unit list takes its position from the pressure box and only its width from places[9],
    // and it gets no caption, so it uses up no label number.
    h.Combo4 = ui::makeCombo(panel, "Combo4", {pressure.left + pressure.width + 20, places[8].top, places[9].boxWidth, 300});
    h.txtPPM = box(places[10], "気象補正値：", "txtPPM");
    unit(places[10], "ppm", 420);
    return h;
}

void chainRouteHeader(const RouteHeaderBoxes& h, QWidget* next)
{
    // The route line holds the route, date, model and number in 10 characters each and
    // the observer in 10 columns: a longer entry is refused rather than written cut.
    markRouteLine(h.txtRosen, h.txtDate, h.txtKisyu, h.txtKikai, h.txtName);
    markConditionBoxes(h.Combo1, h.Combo2, h.txtOndo, h.txtKiatu, h.Combo4, h.txtPPM);
    ui::enterMovesTo(h.txtRosen, h.txtDate);
    // The route name is not in this list: its Enter moves on without refitting the text.
    fitTenColumnsOnEnter({{h.txtDate, h.txtKisyu}, {h.txtKisyu, h.txtKikai}, {h.txtKikai, h.txtName}, {h.txtName, h.Combo1}});
    ui::enterMovesTo(h.Combo1, h.Combo2);
    ui::enterMovesTo(h.Combo2, h.txtOndo);
    ui::enterMovesTo(h.txtOndo, h.txtKiatu);
    // Enter goes from the pressure straight to the correction; the unit list Combo4 is not a stop
    // in the chain.
    ui::enterMovesTo(h.txtKiatu, h.txtPPM);
    ui::enterMovesTo(h.txtPPM, next);
}

}  // namespace zv::fieldbook::forms
