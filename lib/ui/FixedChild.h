#pragma once
// Shared windows shown inside a program's frame keep a fixed dialog border: a title, a
// close box, no minimise or maximise button.
namespace zv::ui {
class Form;
class MdiFrame;
}  // namespace zv::ui

namespace zv::ui {

// Shows a form as a fixed child of the frame, or as a fixed window of its own when
// there is no frame.
void showFixedChild(ui::MdiFrame* frame, ui::Form* form);

}  // namespace zv::ui
