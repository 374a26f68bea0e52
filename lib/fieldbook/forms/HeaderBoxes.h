#pragma once
// The header boxes of the hand-entry field books (date, instrument model, serial number,
// observer) stand in ten-column fields of the files they are written to. Enter fits the
// text to ten columns, cut or padded with blanks, and moves the focus to the next control,
// so the box shows what the file will hold.
#include <array>
#include <initializer_list>
#include <utility>

class QComboBox;
class QLineEdit;
class QWidget;

namespace zv::fieldbook::forms {

// Each pair is a box and the control Enter moves to from it.
void fitTenColumnsOnEnter(std::initializer_list<std::pair<QLineEdit*, QWidget*>> boxes);

// The weather and wind boxes of a header with their choices, set to the usual day: "晴",
// "軟風".
void fillWeatherAndWind(QComboBox* weather, QComboBox* wind);

// The weather, wind and pressure-unit boxes of a route header with their choices, set to
// the usual day: "晴", "軟風", mmHg.
void fillConditionBoxes(QComboBox* weather, QComboBox* wind, QComboBox* pressureUnit);

// The entry rule of the weather and wind lists: they take free text, which the
// comma-separated weather line holds in 10 columns each without a comma.
void markWeatherAndWind(QComboBox* weather, QComboBox* wind);

// The entry rule of the weather line of a route header: the weather and wind as above; the
// temperature with its "℃", the pressure with a blank and its unit and the correction
// each fill a 10-character field, so a longer value is refused rather than written cut.
void markConditionBoxes(QComboBox* weather, QComboBox* wind, QLineEdit* temperature, QLineEdit* pressure,
                        QComboBox* pressureUnit, QLineEdit* ppm);

// The entry rule of the route line of a route header: the route name, date, instrument
// model and serial number fill 10-character fields, the observer 10 columns, none of them
// with a comma (the line is comma-separated).
void markRouteLine(QLineEdit* route, QLineEdit* date, QLineEdit* model, QLineEdit* serial, QLineEdit* observer);

// The route header of the hand-entry levelling and profile books: route name, date,
// instrument model, serial number, observer, weather, wind, temperature (℃), pressure with
// its unit, and the atmospheric correction (ppm), each box behind its tinted caption
// ("Label3" to "Label14"). The boxes keep the names the windows' handlers use.
struct RouteHeaderBoxes {
    QLineEdit *txtRosen, *txtDate, *txtKisyu, *txtKikai, *txtName;
    QComboBox *Combo1, *Combo2;  // weather, wind
    QLineEdit *txtOndo, *txtKiatu;
    QComboBox* Combo4;           // pressure unit
    QLineEdit* txtPPM;
};
// Where one item of the header stands: its caption's left edge, the row's top and the
// caption's and box's widths; the box follows 20 twips right of its caption, and ℃, the
// pressure unit and ppm 20 twips right of their box.
struct HeaderPlace {
    int left, top, captionWidth, boxWidth;
};
// Builds the header in `panel`, its items placed in the order above (the pressure unit, the
// tenth, follows the pressure box: only its width counts).
RouteHeaderBoxes makeRouteHeader(QWidget* panel, const std::array<HeaderPlace, 11>& places);
// The entry rules of the header (markRouteLine, markConditionBoxes) and its Enter chain from
// the route name through every box to `next`, the date, model, number and observer first
// taking their ten-column form.
void chainRouteHeader(const RouteHeaderBoxes& header, QWidget* next);

}  // namespace zv::fieldbook::forms
