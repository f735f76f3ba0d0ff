// Build step: writes the templates and empty tables of the shipped data directory.
#include <cstdio>
#include <exception>

#include "project/templates.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qinglan-mkdata DIR\n");
        return 2;
    }
    try {
        qinglan::writeShippedTemplates(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
