#pragma once
// A dialog backend for runs that stop at no box: every box is answered with its first
// button (Yes to a question, OK otherwise) and its title and text are kept in order.
#include "ui/testing/ScriptedDialogs.h"

#include <string>
#include <vector>

namespace zv::testing_support {

class AnsweringDialogs : public ui::testing::ScriptedDialogs {
public:
    ui::Answer message(QWidget*, const std::string& title, const std::string& text, ui::Icon,
                       ui::Buttons buttons) override {
        shown.push_back(title + " / " + text);
        return buttons == ui::Buttons::YesNo || buttons == ui::Buttons::YesNoCancel ? ui::Answer::Yes
                                                                                    : ui::Answer::OK;
    }
    std::vector<std::string> shown;  // "title / text", one a box
};

}  // namespace zv::testing_support
