# What every cross build with Debian's multiarch packages shares, included
# by the toolchain files once they have set PEG_TARGET_TRIPLET (the cross
# compiler's prefix) and PEG_MULTIARCH (the folder of the target's
# libraries, /usr/lib/<PEG_MULTIARCH>).
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${PEG_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${PEG_TARGET_TRIPLET}-g++)
set(PKG_CONFIG_EXECUTABLE ${PEG_TARGET_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config for the target")

# The target's libraries sit beside the build machine's.
set(CMAKE_LIBRARY_ARCHITECTURE ${PEG_MULTIARCH})

# Qt's code generators (moc, rcc) come from the build machine's Qt.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
