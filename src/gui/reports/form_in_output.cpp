// Form_in_Output: the listing of the project's room and surface input.
#include "app/app_context.h"
#include "app/form_registry.h"
#include "reports/input_listing.h"
#include "reports/output_dialog.h"

namespace gui {

namespace {

// Offers the input listing as a text file, using the range, order and file name choices of
// OutputDialog. Output gathers them with request(), lets the core write the file and then opens it
// in the viewer, while View and Print work on the file named in the box.
class Form_in_Output : public OutputDialog {
public:
    explicit Form_in_Output(QWidget* parent)
        : OutputDialog({QStringLiteral("原始输入数据输出设置"), QStringLiteral(" 输出各房间原始输入数据"), 31, 31},
                       OutputFile::Text, QStringLiteral("原始数据.txt"), parent) {
        arrange({}, {button(QStringLiteral("输出(&S)"), "Button_Output", [this] { write(); }),
                     button(QStringLiteral("查看(&L)"), "Button_View", &OutputDialog::view),
                     button(QStringLiteral("字体设置(&F)"), "Button_Font", &OutputDialog::chooseFont),
                     button(QStringLiteral("打印(&P)"), "Button_Print", &OutputDialog::print),
                     button(QStringLiteral("退出(&Q)"), "Button_Quit", [this] { leave(); }),
                     button(QStringLiteral("帮助(&H)"), "Button_Help", &OutputDialog::openHelp)});
    }

private:
    void write() {
        // told is false when nothing was written, so the viewer does not open on an older file of
        // that name.
        if (told(qinglan::writeInputListing(AppContext::instance().project, request(), reporter_))) showWritten();
    }
};

RegisterForm reg("Form_in_Output", [](QWidget* p) { return new Form_in_Output(p); });

}  // namespace

}  // namespace gui
