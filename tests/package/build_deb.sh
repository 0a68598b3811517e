#!/usr/bin/env bash
# Builds the Debian package as a user would: a Release build installed
# under /usr, then cpack. Usage: build_deb.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build_dir=$2
# Half the cores: the other tests run beside this build.
jobs=$(( $(nproc) > 2 ? $(nproc) / 2 : 1 ))
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DRAVO_BENCHMARKS=OFF -DRAVO_TESTS=OFF >/dev/null
cmake --build "$build_dir" -j "$jobs"
rm -f "$build_dir"/ravo_*.deb
(cd "$build_dir" && cpack -G DEB)
ls "$build_dir"/ravo_*.deb
