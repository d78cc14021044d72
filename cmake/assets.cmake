# `sous_assets` fills the content folder, which lies beside the programs.

set(SOUS_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
set(SOUS_BAKED_DIR ${PROJECT_SOURCE_DIR}/build/baked CACHE PATH
  "Where baked pictures are kept, so that the presets share them")
set(asset_sources ${PROJECT_SOURCE_DIR}/assets)
set(asset_files)

function(sous_copy_asset source name)
  set(copy ${SOUS_ASSETS_DIR}/${name})
  add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMENT "Copying ${name}" VERBATIM
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy})
  set(asset_files ${asset_files} ${copy} PARENT_SCOPE)
endfunction()

# Ships a font of the Debian package `package` as fonts/<name>.otf, with its licence.
function(sous_font name package file)
  set(font /usr/share/fonts/opentype/${file})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install ${package}.")
  endif()
  sous_copy_asset(${font} fonts/${name}.otf)
  sous_copy_asset(/usr/share/doc/${package}/copyright fonts/${name}_licence.txt)
  set(asset_files ${asset_files} PARENT_SCOPE)
endfunction()

# Bakes art/<name>.svg at each of the scales, which are percentages of its reference size.
function(sous_picture name)
  set(scales 25 50 100 200)
  set(svg ${asset_sources}/art/${name}.svg)
  set(script ${PROJECT_SOURCE_DIR}/cmake/bake_picture.sh)
  list(TRANSFORM scales REPLACE ".+" "${SOUS_ASSETS_DIR}/art/${name}@\\0.png" OUTPUT_VARIABLE pngs)
  # A picture may use shapes from any file in its folder or below.
  cmake_path(GET svg PARENT_PATH folder)
  file(GLOB_RECURSE shapes ${folder}/*.svg)
  add_custom_command(OUTPUT ${pngs} DEPENDS ${script} ${shapes} COMMENT "Baking ${name}" VERBATIM
    COMMAND ${script} ${svg} ${SOUS_BAKED_DIR}/${name} ${SOUS_ASSETS_DIR}/art/${name} ${scales})
  set(asset_files ${asset_files} ${pngs} PARENT_SCOPE)
endfunction()

# Makes the library `target`, whose FindBuiltInText knows the given files by their names.
function(sous_embed_text target)
  set(entries)
  foreach(path IN LISTS ARGN)
    cmake_path(GET path FILENAME name)
    file(READ ${path} bytes HEX)
    string(REGEX REPLACE ".." "\\\\x\\0" bytes "${bytes}")
    string(APPEND entries "      {\"${name}\", \"${bytes}\"},\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/built_in_texts.cpp.in ${target}.cpp @ONLY)
  add_library(${target} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE -Wno-overlength-strings)
endfunction()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${asset_sources}/art/*.svg)
list(FILTER svgs EXCLUDE REGEX "/_[^/]*$")
foreach(svg IN LISTS svgs)
  cmake_path(RELATIVE_PATH svg BASE_DIRECTORY ${asset_sources}/art OUTPUT_VARIABLE name)
  cmake_path(REMOVE_EXTENSION name LAST_ONLY)
  sous_picture(${name})
endforeach()

set(picture_list ${SOUS_ASSETS_DIR}/art/pictures.txt)
add_custom_command(OUTPUT ${picture_list} COMMENT "Listing the pictures" VERBATIM
  DEPENDS ${svgs} ${CMAKE_CURRENT_LIST_DIR}/list_pictures.cmake
  COMMAND ${CMAKE_COMMAND} -DART=${asset_sources}/art "-DSVGS=${svgs}" -DOUTPUT=${picture_list}
    -P ${CMAKE_CURRENT_LIST_DIR}/list_pictures.cmake)
list(APPEND asset_files ${picture_list})

sous_font(title fonts-cherrybomb cherrybomb/CherryBomb-Regular.otf)
sous_font(body fonts-dosis dosis/Dosis-ExtraBold.otf)

file(GLOB_RECURSE copied CONFIGURE_DEPENDS RELATIVE ${asset_sources}
  ${asset_sources}/sound/*.ogg ${asset_sources}/settings/* ${asset_sources}/skeletons/*
  ${asset_sources}/missions.txt)
foreach(name IN LISTS copied)
  sous_copy_asset(${asset_sources}/${name} ${name})
endforeach()

# A file whose source has gone would hide from the tests that the game still asks for it.
file(GLOB_RECURSE stale ${SOUS_ASSETS_DIR}/*)
list(REMOVE_ITEM stale ${asset_files})
if(stale)
  file(REMOVE ${stale})
endif()

add_custom_target(sous_assets ALL DEPENDS ${asset_files})

file(GLOB built_in_texts CONFIGURE_DEPENDS ${asset_sources}/missions.txt)
sous_embed_text(sous_built_in_texts ${built_in_texts})

add_custom_target(sounds COMMAND ${asset_sources}/sound/source/render.sh USES_TERMINAL
  COMMENT "Rendering the tunes and sound effects")
