// Form_Lib_Wall, Form_Lib_Proof, Form_Lib_Wall_in, Form_Lib_Win: the four
// envelope library dialogs, one per kind.
#include "app/form_registry.h"
#include "refdb/library_dialog.h"

namespace gui {

namespace {

using qinglan::LibraryKind;

// The library dialogs have no F1 page of their own; F1 opens the page of the libraries.
constexpr int libraryF1 = 35;

QWidget* libraryDialog(QWidget* parent, const char* caption, const char* status, int help, LibraryKind kind) {
    return new LibraryDialog({{QString::fromUtf8(caption), QString::fromUtf8(status), libraryF1, help}, kind}, parent);
}

RegisterForm wall("Form_Lib_Wall", [](QWidget* p) {
    return libraryDialog(p, "外墙类型", " 外墙数据输入", 52, LibraryKind::ExternalWall);
});
RegisterForm roof("Form_Lib_Proof", [](QWidget* p) {
    return libraryDialog(p, "屋面类型", " 屋面数据输入", 55, LibraryKind::Roof);
});
RegisterForm internalWall("Form_Lib_Wall_in", [](QWidget* p) {
    return libraryDialog(p, "内墙类型", " 内墙数据输入", 54, LibraryKind::InternalWall);
});
RegisterForm window("Form_Lib_Win", [](QWidget* p) {
    return libraryDialog(p, "外窗类型", " 外窗数据输入", 53, LibraryKind::Window);
});

}  // namespace

}  // namespace gui
