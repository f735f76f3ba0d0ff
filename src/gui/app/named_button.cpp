/*
 * Builds named push buttons; Qt makes buttons in a dialog auto-default, hence the explicit
 * switch-off.
 */
#include "app/named_button.h"

namespace gui {

QPushButton* namedButton(const QString& caption, const char* name, QWidget* parent, bool enterPresses) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    if (!enterPresses) b->setAutoDefault(false);
    return b;
}

}  // namespace gui
