# Precompiles the headers that nearly every file includes. ccache tells one precompiled header from
# another by the sum beside it, because GCC never writes the same bytes twice.
function(resonel_precompile target)
  set(headers
      <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
      <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
      ${ARGN})
  target_precompile_headers(${target} PRIVATE ${headers})
  string(SHA1 sum "${headers} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${glm_VERSION} ${GTest_VERSION}")
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum CONTENT ${sum})
endfunction()

# A layer is a library made of whole folders. Its include path holds links to those folders alone, so a
# file sees its own layer and the layers it USES, and any other include fails to compile.
function(resonel_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;LIBRARIES;PRECOMPILE")
  set(include_root ${PROJECT_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${include_root})
  add_library(${target} STATIC)
  foreach(folder IN LISTS layer_FOLDERS)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
  endforeach()
  target_include_directories(${target} PUBLIC ${include_root})
  target_link_libraries(${target} PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})
  resonel_precompile(${target} ${layer_PRECOMPILE})
endfunction()

# A program is one `*_main.cpp` on top of its layers.
function(resonel_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
