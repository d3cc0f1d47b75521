# Cross build for 32-bit x86 (Debian's i386) with Debian's multiarch
# packages (crossbuild-essential-i386 and the :i386 development packages).
# The x86-64 kernel runs i386 programs as they are, so test discovery and
# ctest run them with no emulator: scripts/test-i386.sh drives it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(PEG_TARGET_TRIPLET i686-linux-gnu)

set(CMAKE_C_COMPILER ${PEG_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${PEG_TARGET_TRIPLET}-g++)
set(PKG_CONFIG_EXECUTABLE ${PEG_TARGET_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config for the target")

# The target's libraries sit beside the build machine's, in
# /usr/lib/i386-linux-gnu: Debian names the folder after the architecture,
# not after the compiler's i686.
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

# Qt's code generators (moc, rcc) come from the build machine's Qt.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
