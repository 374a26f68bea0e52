/*
 * Records the calls of the code under test in public maps, which a test fills beforehand and reads
 * afterwards. A name in texts, checks or lists counts as a control. Text, list lines and focus
 * sent to any other name are dropped, while visibility and colour are recorded for every name.
 * Names therefore have to be entered before the module runs.
 */
#pragma once
// A calculation window as a plain table of named fields, for the modules that work on
// the control vocabulary without a window. Controls exist once a test names them.
#include "CalcFields.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zv::prepcalc::testing {

class FakeCalcWindow : public CalcFields {
public:
    FakeCalcWindow& with(std::initializer_list<const char*> names)
    {
        // operator[] adds an empty text for a new name and keeps the text of one already there.
        // Check boxes and lists are entered straight into their own maps.
        for (const char* n : names)
            texts[n];
        return *this;
    }

    bool has(std::string_view name) const override
    {
        const std::string n(name);
        return texts.count(n) || checks.count(n) || lists.count(n);
    }
    std::string text(std::string_view name) const override
    {
        auto it = texts.find(std::string(name));
        return it == texts.end() ? std::string() : it->second;
    }
    void setText(std::string_view name, std::string_view text) override
    {
        // find, not operator[]: a write to an unknown name must not create it and turn has() true.
        auto it = texts.find(std::string(name));
        if (it != texts.end())
            it->second = std::string(text);
    }
    bool isChecked(std::string_view name) const override
    {
        auto it = checks.find(std::string(name));
        return it != checks.end() && it->second;
    }
    void setFocusTo(std::string_view name) override
    {
        if (has(name))
            focus = std::string(name);
    }
    void clearList(std::string_view name) override
    {
        auto it = lists.find(std::string(name));
        if (it != lists.end())
            it->second.clear();
    }
    void addListItem(std::string_view name, std::string_view line) override
    {
        auto it = lists.find(std::string(name));
        if (it != lists.end())
            it->second.emplace_back(line);
    }
    void setVisible(std::string_view name, bool visible) override
    {
        // A name never passed here is absent from hidden and so counts as visible.
        if (visible)
            hidden.erase(std::string(name));
        else
            hidden.insert(std::string(name));
    }
    void setForeColor(std::string_view name, uint32_t bgr) override { colours[std::string(name)] = bgr; }
    void offerResult(bool value) override { offered = value; }

    std::map<std::string, std::string> texts;
    std::map<std::string, bool> checks;
    std::map<std::string, std::vector<std::string>> lists;
    std::set<std::string> hidden;
    std::map<std::string, uint32_t> colours;
    std::string focus;
    // Holds the last offer only; false also before the first one.
    bool offered = false;
};

}  // namespace zv::prepcalc::testing
