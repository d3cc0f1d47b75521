# Cross build for 64-bit Arm with Debian's multiarch packages
# (crossbuild-essential-arm64 and the :arm64 development packages). The test
# programs run under qemu-user, so test discovery and ctest work as on the
# build machine: scripts/test-arm64.sh drives it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(PEG_TARGET_TRIPLET aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${PEG_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${PEG_TARGET_TRIPLET}-g++)
set(PKG_CONFIG_EXECUTABLE ${PEG_TARGET_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config for the target")

# The target's libraries sit beside the build machine's, in /usr/lib/<triplet>.
set(CMAKE_LIBRARY_ARCHITECTURE ${PEG_TARGET_TRIPLET})

# Qt's code generators (moc, rcc) come from the build machine's Qt.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /usr/${PEG_TARGET_TRIPLET})
