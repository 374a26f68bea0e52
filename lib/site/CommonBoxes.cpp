#include "site/CommonBoxes.h"

#include "site/Globals.h"
#include "ui/DialogService.h"

#include <exception>
#include <filesystem>
#include <new>

namespace zv::site::bas_GenbaKanri {

namespace {

constexpr int OutOfMemory = 7;
constexpr int InternalError = 51;

}  // namespace

std::string errorText(const text::RuntimeError& error)
{
    const int n = error.number();
    return "ｴﾗｰ番号 " + std::string(n >= 0 ? " " : "") + std::to_string(n) + "  ｴﾗｰが発生しました。\n\n" +
           error.description();
}

void ShowError(const text::RuntimeError& error)
{
    if (error.number() == 0)
        return;
    ui::MsgBox(errorText(error), ui::Icon::Critical, ui::Buttons::OK, "ｴﾗｰ");
    gs().AbortFlag = 1;
}

void ShowError()
{
    const std::exception_ptr pending = std::current_exception();
    if (!pending)
        return;
    try {
        std::rethrow_exception(pending);
    } catch (const text::RuntimeError& e) {
        ShowError(e);
    } catch (const std::bad_alloc&) {
        ShowError(text::RuntimeError(OutOfMemory, "メモリが不足しています。"));
    } catch (const std::filesystem::filesystem_error& e) {
        ShowError(text::RuntimeError(text::err::PathFileAccess, e.what()));
    } catch (const std::exception& e) {
        ShowError(text::RuntimeError(InternalError, e.what()));
    } catch (...) {
        ShowError(text::RuntimeError(InternalError, "内部エラーが発生しました。"));
    }
}

void ShowViewerMissing()
{
    ui::MsgBox("表示・出力ソフトが指定されていません。\n\nZorvatrine 「結果表示」「表示・出力ソフトの変更」で\n"
               "表示・出力ソフトを指定してください。",
               ui::Icon::Critical, ui::Buttons::OK, "表示エラー");
}

}  // namespace zv::site::bas_GenbaKanri
