# Writes a line to OUTPUT for each of SVGS: its name under ART, its width and height, and the
# left, top, right and bottom borders that do not stretch.

set(lines)
foreach(svg IN LISTS SVGS)
  file(READ ${svg} text)
  string(REGEX MATCH "<svg [^>]*>" root "${text}")
  if(NOT root MATCHES " width=\"([0-9]+)\" height=\"([0-9]+)\"")
    message(FATAL_ERROR "${svg}: the root element needs a whole width and height.")
  endif()
  set(size "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")

  set(slice "0 0 0 0")
  if(root MATCHES " data-slice=\"([0-9]+ [0-9]+ [0-9]+ [0-9]+)\"")
    set(slice "${CMAKE_MATCH_1}")
  elseif(root MATCHES " data-slice=")
    message(FATAL_ERROR "${svg}: data-slice needs four whole numbers.")
  endif()

  cmake_path(RELATIVE_PATH svg BASE_DIRECTORY ${ART} OUTPUT_VARIABLE name)
  cmake_path(REMOVE_EXTENSION name LAST_ONLY)
  string(APPEND lines "${name} ${size} ${slice}\n")
endforeach()
file(WRITE ${OUTPUT} "${lines}")
