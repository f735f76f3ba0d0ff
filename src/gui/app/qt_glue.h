// What every dialog needs between Qt and the core: its UTF-8 strings as
// QString and back, a box's text, and the number box of the dialogs (plain
// typing with the input method switched off).
#pragma once

#include <string>
#include <string_view>

#include <QLineEdit>
#include <QString>

namespace gui {

inline QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

inline std::string s(const QString& text) { return text.toStdString(); }

// The text of a box; "" for none.
inline std::string text(const QLineEdit* box) { return box ? box->text().toStdString() : std::string(); }

inline void makeNumberBox(QLineEdit* box) {
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText);
}

// A number box named `name`.
inline QLineEdit* numberBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    makeNumberBox(box);
    return box;
}

}  // namespace gui
