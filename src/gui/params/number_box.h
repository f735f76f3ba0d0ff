// A number box of the dialogs: plain typing with the input method switched off.
#pragma once

#include <map>
#include <string>

#include <QFormLayout>
#include <QLineEdit>

#include "app/qt_glue.h"

namespace gui {

// A labelled number box named after its record field ("Edit_" + field), kept in `numbers` by that field.
inline QLineEdit* addFieldNumberRow(QWidget* owner, QFormLayout* form, const QString& label, const char* field,
                                    const QString& initial, std::map<std::string, QLineEdit*>& numbers) {
    auto* box = new QLineEdit(initial, owner);
    box->setObjectName(QStringLiteral("Edit_") + QLatin1String(field));
    makeNumberBox(box);
    form->addRow(label, box);
    numbers[field] = box;
    return box;
}

}  // namespace gui
