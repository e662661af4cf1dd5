set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Designated initialisers leave members out on purpose.
add_compile_options(-Wall -Wextra -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -Werror)

if(TARVIC_FLAVOUR STREQUAL "product")
    add_compile_options(-Os -ffunction-sections -fdata-sections)
    add_link_options(-s -Wl,--gc-sections -Wl,--no-insert-timestamp)
elseif(TARVIC_FLAVOUR STREQUAL "trapping")
    add_compile_options(-Og -fsanitize=undefined -fsanitize-undefined-trap-on-error)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-s)
elseif(TARVIC_FLAVOUR STREQUAL "sanitized")
    add_compile_options(-O0 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
elseif(TARVIC_FLAVOUR STREQUAL "fuzzed")
    add_compile_options(-O1 -gline-tables-only -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
elseif(TARVIC_FLAVOUR STREQUAL "optimised")
    add_compile_options(-O2)
else()
    message(FATAL_ERROR "Configure with one of the presets: cmake --list-presets")
endif()

if(WIN32)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0600)
    # --kill-at exports stdcall functions under their plain names.
    add_link_options(-static -Wl,--kill-at)
else()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    # Each plug-in has a copy of the framework to itself, as it has in a DLL.
    set(CMAKE_CXX_VISIBILITY_PRESET hidden)
    set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
    find_program(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres REQUIRED)
endif()

# The programs go beside the plug-ins, which is where a host looks for them.
set(TARVIC_BIN ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${TARVIC_BIN})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${TARVIC_BIN})
