#pragma once
// Point-file initialisation of a site.
namespace zv::site::forms::bas_TrvSyokika {

// (Re)creates the point file of the site gs().GenbaName under gs().GenbaRoot with
// gs().Trvmax empty records and a header of 0, and sets gs().TrvLastNo to 0. Every
// registered point is gone afterwards; the identity file is not touched. With a capacity
// above 1 the progress window "座標ファイル 初期化中" shows while it runs.
// A failure (folder missing, disk full, bad capacity) leaves the old file as it was and
// throws zv::text::RuntimeError, so that the caller's handler shows the common error box
// instead of its end message.
void TrvSyokika();

}  // namespace zv::site::forms::bas_TrvSyokika
