#!/bin/sh
# Every system call that changes a file, of import, cool, heat, copy, change
# and floor-height, killed and failed with EIO in turn, each followed by a
# reader that must see one whole state (tests/cli/injected_faults.sh, which
# ctest runs on a sample of the calls). Run from the source folder after a build:
#   scripts/fault-sweep.sh [BUILD]
BUILD="${1:-build}"
QINGLAN_FAULT_SHIM="$(ls "$BUILD"/tests/libqinglan_fault_shim.so)" \
    exec sh tests/cli/injected_faults.sh "$BUILD/bin/qtz" . 0
