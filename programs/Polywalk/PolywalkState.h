#pragma once
// The values Polywalk's windows share while the program runs, owned by the frame.
namespace zv::polywalk {

struct PolywalkState {
    // Which routes the route editor edits: 101 the approximate-height routes, 102 the
    // traverse routes; set by the calculation panel before it opens the editor's step.
    int RouteEditorMode = 0;
};

}  // namespace zv::polywalk
