#pragma once
// A frame whose one window of use is `window` (a drawing program's working window, the
// parcel program's menu): however that window goes, by its end button or its close box,
// the frame closes after it and the program ends, rather than leave an empty frame behind
// with nothing to show and no way back.
namespace zv::ui {

class Form;
class MdiFrame;

void closeFrameWith(MdiFrame* frame, Form* window);

}  // namespace zv::ui
