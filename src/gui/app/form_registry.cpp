#include "app/form_registry.h"

namespace gui {

std::map<QString, FormFactory>& formFactories() {
    static std::map<QString, FormFactory> factories;
    return factories;
}

}  // namespace gui
