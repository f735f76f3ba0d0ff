/*
 * Holds the one shared context and passes dialog notices on to the main window's callbacks; a
 * notice with no callback installed is silently ignored.
 */
#include "app/app_context.h"

namespace gui {

AppContext& AppContext::instance() {
    static AppContext context;
    return context;
}

std::string AppContext::projectIdentity() const {
    // The counter makes the identity differ even when the same file is opened again.
    return std::to_string(projectGeneration_) + '|' + project.projectFile.string();
}

void AppContext::setStatus(const QString& text) const {
    if (onStatus) onStatus(text);
}

void AppContext::showHelp(int context) const {
    if (onHelp) onHelp(context);
}

void AppContext::reached(RunState state) const {
    if (onReached) onReached(state);
}

void AppContext::dataChanged() const {
    if (onDataChanged) onDataChanged();
}

}  // namespace gui
