# Cross build for 32-bit x86 (Debian's i386) with Debian's multiarch
# packages (crossbuild-essential-i386 and the :i386 development packages).
# The x86-64 kernel runs i386 programs as they are, so test discovery and
# ctest run them with no emulator: scripts/test-i386.sh drives it.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(PEG_TARGET_TRIPLET i686-linux-gnu)
# Debian names the libraries' folder after the architecture, not after the
# compiler's i686.
set(PEG_MULTIARCH i386-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/DebianMultiarch.cmake)
