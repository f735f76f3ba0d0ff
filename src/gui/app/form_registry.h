// The dialogs of the program by form name. Each dialog's source registers its
// factory; the main window creates every registered dialog once at start, in
// the start-up order, and a command whose dialog is not registered stays disabled.
#pragma once

#include <functional>
#include <map>

#include <QString>
#include <QStringList>
#include <QWidget>

namespace gui {

using FormFactory = std::function<QWidget*(QWidget* parent)>;

std::map<QString, FormFactory>& formFactories();

struct RegisterForm {
    RegisterForm(const QString& name, FormFactory factory) { formFactories()[name] = std::move(factory); }
};

bool formExists(const QString& name);
// Creates the registered dialogs named in `order` (once each), children of `parent`.
void createForms(QWidget* parent, const QStringList& order);
// The one instance of a dialog, created on first use when createForms has not made it; nullptr when not registered.
QWidget* formInstance(const QString& name);

}  // namespace gui
