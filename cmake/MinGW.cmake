# Cross-compiles for Windows. The compilers with Win32 threads cannot build GoogleTest, hence the -posix ones.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_ARCHITECTURE)
set(CMAKE_C_COMPILER ${MINGW_ARCHITECTURE}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_ARCHITECTURE}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_ARCHITECTURE}-w64-mingw32-windres)
