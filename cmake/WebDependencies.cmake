# Emscripten builds against its own sysroot and must not see /usr/include, where glibc's
# headers would shadow its libc. The header-only Debian libraries the build needs
# (nlohmann-json, stb) are offered through a folder that holds just them.
set(TERRAGRID_WEB_HEADERS ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${TERRAGRID_WEB_HEADERS})
foreach(library nlohmann stb)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: install its Debian package")
  endif()
  file(CREATE_LINK /usr/include/${library} ${TERRAGRID_WEB_HEADERS}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${TERRAGRID_WEB_HEADERS})

# find_package(nlohmann_json) looks only inside the Emscripten sysroot; give it a package
# of our own that names the headers above.
set(nlohmann_json_DIR ${CMAKE_BINARY_DIR}/web-packages)
file(WRITE ${nlohmann_json_DIR}/nlohmann_jsonConfig.cmake
     "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
     "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
     "endif()\n")

# The engine reports failures as exceptions; Emscripten turns catching off unless asked.
# WebAssembly's own exceptions: its JavaScript ones make every call that may throw a trip
# through a trampoline, which is larger and slower (every phone browser of the last years
# has the native ones).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The release build is what a phone waits for before the menu: code made as small as it goes
# (-Oz after MinSizeRel's -Os) and optimised across the libraries at link time, which drops
# and merges what one library's view alone keeps.
add_compile_options($<$<CONFIG:MinSizeRel>:-Oz> $<$<CONFIG:MinSizeRel>:-flto>)
add_link_options($<$<CONFIG:MinSizeRel>:-Oz> $<$<CONFIG:MinSizeRel>:-flto>)

# Emscripten's libc++ 13 has coroutines only as <experimental/coroutine>, which its clang
# warns about on every co_await; engine/Coroutine.h takes the standard header once there.
add_compile_options(-Wno-deprecated-experimental-coroutine)
