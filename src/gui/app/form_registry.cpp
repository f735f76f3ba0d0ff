/*
 * Holds the factories by form name and the dialogs already built, both in function-local statics.
 * Each is constructed on first call, so RegisterForm objects in other sources can register during
 * static initialisation, in whatever order they run.
 */
#include "app/form_registry.h"

#include <QPointer>

namespace gui {

namespace {

struct Instances {
    QPointer<QWidget> parent;
    std::map<QString, QPointer<QWidget>> forms;
};

Instances& instances() {
    static Instances all;
    return all;
}

}  // namespace

std::map<QString, FormFactory>& formFactories() {
    static std::map<QString, FormFactory> factories;
    return factories;
}

bool formExists(const QString& name) { return formFactories().count(name) > 0; }

void createForms(QWidget* parent, const QStringList& order) {
    instances().parent = parent;
    for (const auto& name : order) formInstance(name);
}

QWidget* formInstance(const QString& name) {
    auto& all = instances();
    auto it = all.forms.find(name);
    // A deleted dialog leaves a null QPointer here, so the factory runs again and its entry is
    // replaced.
    if (it != all.forms.end() && it->second) return it->second;
    auto factory = formFactories().find(name);
    if (factory == formFactories().end()) return nullptr;
    QWidget* form = factory->second(all.parent);
    form->setObjectName(name);
    all.forms[name] = form;
    return form;
}

}  // namespace gui
