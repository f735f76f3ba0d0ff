// A number box of the dialogs: plain typing with the input method switched off.
#pragma once

#include <QLineEdit>

namespace gui {

inline void makeNumberBox(QLineEdit* box) {
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText);
}

}  // namespace gui
