#pragma once
// The controls of a calculation window, reached by their names. Every calculation window
// of the preparation program names its controls from one vocabulary, so that the pick
// routing, the calculations and the registration serve all of them alike:
//
//   txtNo1 .. txtNo4, txtName1 .. txtName4   input point slots (number and stored name)
//   txtT, txtT1, txtT2, txtA                 angles, packed degrees (35.042318)
//   txtS, txtR, txtR1, txtR2, txtW, txtW1, txtW2, txtL, txtPitch
//                                            distance, radii, offsets to the right, lengths
//   txtPX, txtPY, txtPNo, txtPName           the one result point and its registration
//   txtPX1, txtPY1, txtPX2, txtPY2, txtPNo1, txtPName1, txtPNo2, txtPName2
//                                            two result points
//   txtPS, txtPT, txtPT1, txtPT2, txtPR, txtAngl, txtB, txtC, txtaa, txtbb, txtcc, txtArea
//                                            further results of single kinds
//   Check1, Option1, Option2, Option4        "Data1 固定" and the mode options
//   List1                                    computed points of the list windows
//   lblComent, lblAngl, lblX1, lblY1, lblX2, lblY2   labels some kinds show or colour
//
// A window offers the subset its kind uses; asking for a control it lacks reads as empty
// or unchecked and changes nothing. The modules see only this interface, never a widget,
// so they are tested on a plain table of fields.
#include <cstdint>
#include <string>
#include <string_view>

namespace zv::prepcalc {

class CalcFields {
public:
    virtual ~CalcFields() = default;

    virtual bool has(std::string_view name) const = 0;
    // Text boxes and labels.
    virtual std::string text(std::string_view name) const = 0;
    virtual void setText(std::string_view name, std::string_view text) = 0;
    // Check boxes (value not 0) and option buttons.
    virtual bool isChecked(std::string_view name) const = 0;
    virtual void setFocusTo(std::string_view name) = 0;
    // List boxes.
    virtual void clearList(std::string_view name) = 0;
    virtual void addListItem(std::string_view name, std::string_view line) = 0;
    // Showing a control, and the text colour of a label (0x00BBGGRR).
    virtual void setVisible(std::string_view name, bool visible) = 0;
    virtual void setForeColor(std::string_view name, uint32_t bgr) = 0;
    // Whether the result controls hold the result of the last calculation, to be
    // registered: a calculation withdraws it as it starts and offers its own once shown,
    // so that after a refusal the text left in the boxes is never registered.
    virtual void offerResult(bool offered) = 0;

    void clear(std::string_view name) { setText(name, {}); }
};

}  // namespace zv::prepcalc
