# Cross-building the Windows programs on Debian with MinGW-w64 (packages
# g++-mingw-w64-x86-64-posix and binutils-mingw-w64-x86-64): 64-bit Windows
# 10 and 11, the POSIX thread model (std::thread, std::mutex), and the
# compiler's own runtime (libgcc, libstdc++, winpthread) linked into each
# program, so a program needs only the DLLs Windows itself has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VESTRO_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${VESTRO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VESTRO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VESTRO_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${VESTRO_MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${VESTRO_MINGW_TRIPLET}-ranlib CACHE FILEPATH "")

# Libraries and headers come from the MinGW-w64 sysroot only, never from the
# build machine; programs (the emulator, code generators) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${VESTRO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows 10 is the oldest system the programs call for; the wide (UTF-16)
# forms of the Win32 API are the only ones the headers name.
set(CMAKE_C_FLAGS_INIT "-D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00 -DUNICODE -D_UNICODE")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT}")
set(CMAKE_RC_FLAGS_INIT "-D_WIN32_WINNT=0x0A00 -DUNICODE -D_UNICODE")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
