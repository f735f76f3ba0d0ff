// The commands of the main window: every menu item and toolbar button, the
// dialog each opens and the state from which it is enabled.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace gui {

// From when a command is enabled; nothing is disabled again once enabled.
enum class Rule { Always, Project, CoolingRun, AcHeatRun, HeatingRun };

// Commands that are not a dialog of their own.
enum class Action { OpenForm, New, Open, ImportGbxml, SaveAs, Exit, HelpContents, HomePage };

struct MenuItem {
    QString menu;      // caption of the menu that holds the item
    QString caption;   // item caption, trailing blanks included
    Action action;
    QString form;      // the dialog opened by Action::OpenForm
    Rule rule;
    bool separatorAfter;
    // Works on the current project's tables although enabled from start-up:
    // refused until a project is current, so no template is ever written.
    bool needsProject;
};

struct ToolButton {
    int group;         // a vertical line separates the groups
    QString caption;
    QString hint;      // empty: the button has no hint
    QString item;      // caption of the menu item whose handler it shares
    Rule rule;
};

// The menus in menu-bar order, then their items in menu order.
const std::vector<QString>& menuCaptions();
const std::vector<MenuItem>& menuItems();
const std::vector<ToolButton>& toolButtons();
const MenuItem* findMenuItem(const QString& caption);

// The dialogs in the order they are created at start-up.
const QStringList& startupOrder();

}  // namespace gui
