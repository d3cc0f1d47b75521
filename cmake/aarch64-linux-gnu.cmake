# Cross build for 64-bit Arm with Debian's multiarch packages
# (crossbuild-essential-arm64 and the :arm64 development packages). The test
# programs run under qemu-user, so test discovery and ctest work as on the
# build machine: scripts/test-arm64.sh drives it.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(PEG_TARGET_TRIPLET aarch64-linux-gnu)
set(PEG_MULTIARCH aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/DebianMultiarch.cmake)

# The programs run under qemu-user with the target's own dynamic loader,
# /lib/ld-linux-aarch64.so.1 from libc6:arm64, the same build as the libc.so.6
# they load. Pointing qemu at /usr/aarch64-linux-gnu instead would pair the
# cross toolchain's older loader with that newer libc, and the first
# pthread_create then never returns.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
