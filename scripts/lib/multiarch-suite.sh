# Sourced by the scripts that build the program and its suite for another
# Debian architecture with its multiarch packages.
# multiarch_suite ARCH TOOLCHAIN_FILE BUILD_DIR PACKAGE...: installs those of
# the packages, and of the build machine's own that every target needs,
# that are missing, adding ARCH to dpkg's architectures; builds with the
# toolchain file and runs the whole suite on Qt's offscreen platform,
# saying how long each step took.
multiarch_suite() {
  local arch=$1 toolchain=$2 build_dir=$3 start=$SECONDS
  shift 3
  # What every target needs of the build machine: the build tools, its Qt
  # to run moc and rcc for the target's, and the suite's data, the Japanese
  # font it draws and measures text in and Qt's Japanese translations.
  local common=(
    cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
    fonts-ipafont-gothic qt6-translations-l10n
  )
  source scripts/lib/install-packages.sh
  install_missing_packages --foreign-arch "$arch" "${common[@]}" "$@"
  echo "$arch: packages ready after $((SECONDS - start)) s"

  # The fuzzer is a build-machine tool (clang's libFuzzer): not built here.
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DPEG_BUILD_FUZZ=OFF
  start=$SECONDS
  cmake --build "$build_dir" -j"$(nproc)"
  echo "$arch: built in $((SECONDS - start)) s"
  start=$SECONDS
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
  echo "$arch: the suite ran in $((SECONDS - start)) s"
}
