#!/bin/sh
# Fails when a C++ source of the tree differs from what clang-format makes of it.
set -eu
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run --Werror
