# What every folder may use. It also owns the precompiled header that they all share.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(sous_base STATIC ${CMAKE_BINARY_DIR}/empty.cpp)
target_include_directories(sous_base PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(sous_base PUBLIC Boost::json fmt::fmt glm::glm)
set(SOUS_PRECOMPILED_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional>
  <random> <ranges> <set> <span> <string> <variant> <vector>
  <boost/describe.hpp> <boost/json/value.hpp> <fmt/core.h>
  <glm/common.hpp> <glm/geometric.hpp> <glm/mat3x3.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)
target_precompile_headers(sous_base PRIVATE ${SOUS_PRECOMPILED_HEADERS})

if(SOUS_SANITIZE)
  add_library(sous_leak_support OBJECT tools/checks/leak_check.cpp)
  target_link_libraries(sous_base INTERFACE $<TARGET_OBJECTS:sous_leak_support>)
endif()

# Makes the library `target` from every source file under `folder`. Further arguments are the
# libraries that it builds on.
function(sous_folder target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${target} PUBLIC sous_base ${ARGN})
  # Optimising sanitized code takes several times as long as compiling it. That pays only for the
  # engine, where the tests spend their time.
  if(SOUS_SANITIZE AND folder STREQUAL "engine")
    target_compile_options(${target} PRIVATE -O1)
    target_precompile_headers(${target} PRIVATE ${SOUS_PRECOMPILED_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM sous_base)
  endif()
endfunction()
