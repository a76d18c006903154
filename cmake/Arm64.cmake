# Cross-builds for 64-bit ARM Linux with Debian's cross compiler, against the :arm64 libraries of the multiarch tree.
# The tests run under the user-mode emulator, which CTest puts before each command.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})
set(PKG_CONFIG_EXECUTABLE ${triple}-pkg-config CACHE FILEPATH "")

# The guest's loader and libraries are the system's own, under /lib/aarch64-linux-gnu: no -L, so that the emulator never
# mixes the cross toolchain's older C library into them.
#
# The software renderer compiles shaders to code that reaches its constants by addresses relative to itself, which span
# 4 GiB either way. Left to itself the emulator hands out memory from all over the host's address space, and those loads
# land on unmapped pages; kept within 4 GiB, everything is in reach. It is set in the environment, which the playtest
# driver passes on when it starts itself again.
find_program(QEMU_AARCH64 qemu-aarch64 REQUIRED)
find_program(ENV_COMMAND env REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ENV_COMMAND} QEMU_RESERVED_VA=0x100000000 ${QEMU_AARCH64})

