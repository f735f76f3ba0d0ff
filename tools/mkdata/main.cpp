// Build steps of the shipped data directory: `DIR` writes its templates and empty
// tables; `--manifest DIR`, run after every generator, lists its files.
#include <cstdio>
#include <cstring>
#include <exception>

#include "project/templates.h"
#include "store/shipped_manifest.h"

int main(int argc, char** argv) {
    bool manifest = argc == 3 && std::strcmp(argv[1], "--manifest") == 0;
    if (argc != 2 && !manifest) {
        std::fprintf(stderr, "usage: qinglan-mkdata DIR | qinglan-mkdata --manifest DIR\n");
        return 2;
    }
    try {
        if (manifest) {
            std::filesystem::path dir = argv[2];
            qinglan::writeManifest(qinglan::manifestOf(dir), dir / qinglan::files::shippedManifest);
        } else {
            qinglan::writeShippedTemplates(argv[1]);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
