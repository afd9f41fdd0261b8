# Warnings and sanitizers, as interface targets that every library and program links.

option(KORVASH_WERROR "Treat warnings as errors" OFF)
option(KORVASH_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KORVASH_SANITIZE_THREADS "Build with ThreadSanitizer instead, which cannot share a program with those" OFF)
option(KORVASH_FUZZ "Build the fuzzer, and let it see which branches the game takes; needs Clang" OFF)

add_library(korvash_warnings INTERFACE)
target_compile_options(korvash_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast -Wimplicit-fallthrough
  -Wno-missing-field-initializers
  $<$<BOOL:${KORVASH_WERROR}>:-Werror>)

add_library(korvash_sanitizers INTERFACE)
if(KORVASH_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(korvash_sanitizers INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_compile_definitions(korvash_sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(korvash_sanitizers INTERFACE ${sanitizers})
elseif(KORVASH_SANITIZE_THREADS)
  target_compile_options(korvash_sanitizers INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(korvash_sanitizers INTERFACE -fsanitize=thread)
endif()
if(KORVASH_FUZZ)
  target_compile_options(korvash_sanitizers INTERFACE
    -fsanitize=fuzzer-no-link -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/ignored.txt)
endif()

# Both only make rebuilding quicker; the game builds without them.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
