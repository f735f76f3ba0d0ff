/*
 * Holds the main window's commands as constant tables, built on first call and kept until the
 * program ends. Menu items name their menu by its caption, and toolbar buttons name a menu item by
 * its caption, so these strings act as keys and must agree to the last blank and ampersand. A
 * button borrows what its item does but has its own rule for when it is enabled. The main window
 * keeps references to the entries, so the tables must not change once built.
 */
#include "shell/command_table.h"

namespace gui {

namespace {

// Names for the positional flags in the table below. `guarded` goes last in form(), so a row that
// uses it must also give the separator flag, as `false` or `sep`.
constexpr bool sep = true;
constexpr bool guarded = true;

// An item that opens a dialog by its registered name. A name that is not registered leaves the
// item disabled, because the main window checks for the form as well as the rule.
MenuItem form(const char* menu, const char* caption, const char* name, Rule rule, bool separatorAfter = false,
              bool needsProject = false) {
    return {QString::fromUtf8(menu), QString::fromUtf8(caption), Action::OpenForm, QString::fromUtf8(name), rule,
            separatorAfter, needsProject};
}

// An item the main window carries out itself. Its form name stays empty, so whether it is enabled
// rests on the rule alone.
MenuItem command(const char* menu, const char* caption, Action action, Rule rule, bool separatorAfter = false) {
    return {QString::fromUtf8(menu), QString::fromUtf8(caption), action, QString(), rule, separatorAfter, false};
}

}  // namespace

// The main window takes these in order and picks the items whose menu text is equal; an item whose
// menu is missing here would appear nowhere.
const std::vector<QString>& menuCaptions() {
    static const std::vector<QString> menus = {"项目管理(&F)", "系统参数(&M)", "数据输入",       "数据编辑(&E)",
                                               "冷负荷计算",   "热负荷计算",   "基础数据库(&D)", "帮助(&H)"};
    return menus;
}

// Items appear in their menu in this order, and the recent-projects submenu goes in right after
// the SaveAs item. The data-editing rows pair R::Always with `guarded`: they can be clicked from
// start-up, but the click gives an error message until a project is open. Trailing blanks, as in
// the caption for Action::New, are part of the key.
const std::vector<MenuItem>& menuItems() {
    using R = Rule;
    static const std::vector<MenuItem> items = {
        command("项目管理(&F)", "新建(&N)    ", Action::New, R::Always),
        command("项目管理(&F)", "打开(&O)", Action::Open, R::Always),
        command("项目管理(&F)", "导入gbXML建筑模型…", Action::ImportGbxml, R::Always, sep),
        command("项目管理(&F)", "另存为(&S)", Action::SaveAs, R::Project, sep),
        command("项目管理(&F)", "退出(&X)", Action::Exit, R::Always),

        form("系统参数(&M)", "建筑物概况(&B)", "Form_Building", R::Project, sep),
        form("系统参数(&M)", "太阳辐射参数设置(&S)   ", "Form_sun", R::Project),
        form("系统参数(&M)", "外窗玻璃参数设置(&G)", "Form_glass", R::Project),
        form("系统参数(&M)", "外窗外遮阳参数设置(&S)", "Form_shade", R::Project, sep),
        form("系统参数(&M)", "围护结构参数设置(&W)", "Form_WH", R::Project),
        form("系统参数(&M)", "室内结构参数设置(&R)", "Form_room", R::Project, sep),
        form("系统参数(&M)", "设备参数设置(&E)", "Form_eqipment", R::Project, sep),
        form("系统参数(&M)", "热负荷计算附加率设置(&A)", "Form_Add", R::Project),
        form("系统参数(&M)", "热负荷计算渗风参数设置(&W)", "Form_date", R::Project, sep),
        form("系统参数(&M)", "安全系数(&N)", "Form_K_safe", R::Project, sep),

        form("数据输入", "传热面数据输入(&I)  ", "Form_Input", R::Project, sep),
        form("数据输入", "默认值设置(&D)", "Form_defValue", R::Project),
        form("数据输入", "建立本建筑维护结构数据库(&K)", "Form_project_Lib", R::Project),

        form("数据编辑(&E)", "复制房间数据(&C)", "Form_CP", R::Always, false, guarded),
        form("数据编辑(&E)", "删除房间数据(&D)", "Form_Del", R::Always, sep, guarded),
        form("数据编辑(&E)", "修改室内设计参数(&R)", "Form_chg_room", R::Always, false, guarded),
        form("数据编辑(&E)", "修改外墙数据(&W)", "Form_chg_wall", R::Always, false, guarded),
        form("数据编辑(&E)", "修改屋面数据(&P)", "Form_chg_proof", R::Always, false, guarded),
        form("数据编辑(&E)", "修改外窗数据(&N)", "Form_chg_win", R::Always, false, guarded),
        form("数据编辑(&E)", "修改人员数据(&M)", "Form_chg_man", R::Always, false, guarded),
        form("数据编辑(&E)", "修改灯光数据(&L)", "Form_chg_light", R::Always, false, guarded),
        form("数据编辑(&E)", "修改设备数据(&E)", "Form_chg_eqi", R::Always, sep, guarded),
        form("数据编辑(&E)", "修改层高(&H)", "Form_chg_layerH", R::Always, false, guarded),
        form("数据编辑(&E)", "旋转建筑物方向(&O)", "Form_rotate", R::Always, false, guarded),

        form("冷负荷计算", "空调冷负荷计算(&C)", "Form_calculation", R::Project, sep),
        form("冷负荷计算", "输出冷负荷结果到Excel表(&E)", "Form_Output_E", R::CoolingRun),
        form("冷负荷计算", "输出逐时冷负荷到Excel表(&Z)", "Form_Output_E_time", R::CoolingRun),
        form("冷负荷计算", "输出冷负荷结果到文本文件(&T)", "Form_Output", R::CoolingRun),
        form("冷负荷计算", "查看和打印结果(&P)", "Form_Display", R::Always, sep),
        form("冷负荷计算", "输出原始输入数据(&O)", "Form_in_Output", R::Project, sep),
        form("冷负荷计算", "逐时冷负荷柱状图(&B)", "Form_analyse", R::CoolingRun, sep),
        form("冷负荷计算", "空调系统(&Y)", "Form_system", R::Project),
        form("冷负荷计算", "系统计算(&J)", "Form_system_run", R::Project),

        form("热负荷计算", "空调热负荷计算(&K)", "Form_calculation_HAC", R::Project, sep),
        form("热负荷计算", "输出空调热负荷结果到Excel表(&E)", "Form_Output_HACE", R::AcHeatRun),
        form("热负荷计算", "输出空调热负荷结果到文本文件(&T)", "Form_Output_HAC", R::AcHeatRun, sep),
        form("热负荷计算", "采暖热负荷计算(&H)", "Form_calculation_heat", R::Project, sep),
        form("热负荷计算", "输出采暖热负荷结果到Excel表(&N)", "Form_Output_HE", R::HeatingRun),
        form("热负荷计算", "输出采暖热负荷结果到文本文件(&X)", "Form_Output_H", R::HeatingRun),

        form("基础数据库(&D)", "添加和编辑气象参数(&S)", "Form_weather", R::Always),
        form("基础数据库(&D)", "冷风渗透朝向修正系数(&N)", "Form_n_wind", R::Always, sep),
        form("基础数据库(&D)", "外墙(&L)", "Form_Lib_Wall", R::Always),
        form("基础数据库(&D)", "屋面(&P)", "Form_Lib_Proof", R::Always),
        form("基础数据库(&D)", "内墙(&I)", "Form_Lib_Wall_in", R::Always, sep),
        form("基础数据库(&D)", "外窗(&W)", "Form_Lib_Win", R::Always, sep),
        form("基础数据库(&D)", "传热系数计算(&K)", "Form_wall_K", R::Always),
        form("基础数据库(&D)", "建筑材料热物理参数(&M)", "Form_K_material", R::Always),

        command("帮助(&H)", "帮助(&H)", Action::HelpContents, R::Always),
        command("帮助(&H)", "青岚主页(&W)", Action::HomePage, R::Always),
        form("帮助(&H)", "关于(&A)...", "Form_about", R::Always),
    };
    return items;
}

// A change of group number between neighbours makes a separator, so the buttons of a group must
// stand together: 1, 1, 2, 2, 2, 2, 3, 3, 3, 4 gives three lines. The fourth field must equal a
// menu caption exactly, as the toolbar relies on finding that item.
const std::vector<ToolButton>& toolButtons() {
    using R = Rule;
    static const std::vector<ToolButton> buttons = {
        {1, "新建", "新建文件", "新建(&N)    ", R::Always},
        {1, "打开", "打开文件", "打开(&O)", R::Always},
        {2, "建筑物", "", "建筑物概况(&B)", R::Project},
        {2, "默认值", "设置输入默认值", "默认值设置(&D)", R::Project},
        {2, "输入", "传热面数据输入", "传热面数据输入(&I)  ", R::Project},
        {2, "计算", "结果计算", "空调冷负荷计算(&C)", R::Project},
        // The two result buttons open their dialogs from the project state on,
        // ahead of their menu items, which wait for a cooling run.
        {3, "输出", "结果输出设置", "输出冷负荷结果到文本文件(&T)", R::Project},
        {3, "查看", "结果查看", "查看和打印结果(&P)", R::Always},
        {3, "分析", "结果分析", "逐时冷负荷柱状图(&B)", R::Project},
        {4, "气象参数", "添加气象参数", "添加和编辑气象参数(&S)", R::Always},
    };
    return buttons;
}

// A linear search for the first item with exactly this caption; null when there is none. The
// pointer stays valid because it points into the static vector.
const MenuItem* findMenuItem(const QString& caption) {
    for (const auto& item : menuItems())
        if (item.caption == caption) return &item;
    return nullptr;
}

// Takes in the dialogs of the menu table and also some that no menu item opens, such as
// Form_RoomName and Form_K_ground. The help viewer is not listed.
const QStringList& startupOrder() {
    static const QStringList order = {
        "Form_Input",         "Form_Building",         "Form_calculation",     "Form_K_safe",
        "Form_defValue",      "Form_Display",          "Form_in_Output",       "Form_analyse",
        "Form_about",         "Form_message",          "Form_sun",             "Form_glass",
        "Form_room",          "Form_shade",            "Form_eqipment",        "Form_WH",
        "Form_CP",            "Form_Del",              "Form_chg_wall",        "Form_chg_proof",
        "Form_chg_win",       "Form_chg_room",         "Form_chg_man",         "Form_chg_light",
        "Form_chg_eqi",       "Form_rotate",           "Form_tplace",          "Form_weather",
        "Form_RoomName",      "Form_material_Look",    "Form_K_material",      "Form_wall_K",
        "Form_Lib_Wall",      "Form_Lib_Proof",        "Form_Lib_Wall_in",     "Form_Lib_Win",
        "Form_project_Lib",   "Form_Add",              "Form_date",            "Form_calculation_heat",
        "Form_K_ground",      "Form_calculation_HAC",  "Form_Output_H",        "Form_Output_HE",
        "Form_message_bar",   "Form_Output_HAC",       "Form_Output_HACE",     "Form_Output",
        "Form_Output_E",      "Form_chg_layerH",       "Form_Output_E_time",   "Form_n_wind",
        "Form_system",        "Form_system_run",
    };
    return order;
}

}  // namespace gui
