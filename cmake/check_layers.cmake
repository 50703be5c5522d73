# Checks every #include of the files under SOURCE_DIR, in both forms, against the layer table LAYERS (a
# file of qurel_layer() calls, src/layers.cmake): a file may include only what its layer reaches.
# Every file must belong to a layer. Lists every offending line, then fails; prints nothing when all
# is well.
#
#   cmake -DSOURCE_DIR=<dir> -DLAYERS=<table> -P check_layers.cmake
#
# An include "..." is looked up beside the including file first, then under SOURCE_DIR; an include
# <...> under SOURCE_DIR alone, as the compiler finds it through the include root that every library
# exports. One that names no file there (a standard or library header, a generated file) is not the
# table's concern.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR OR NOT LAYERS)
  message(FATAL_ERROR "check_layers: give SOURCE_DIR and LAYERS")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
include(${LAYERS})

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT files)
set(faults "")
foreach(file IN LISTS files)
  qurel_layer_of(${file} layer)
  if(NOT layer)
    list(APPEND faults "${file}: in no layer (add its folder to the table)")
    continue()
  endif()
  qurel_layer_reach(${layer} reach)
  get_filename_component(folder ${file} DIRECTORY)
  file(STRINGS ${SOURCE_DIR}/${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(beside TRUE)
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
      set(beside FALSE)
    else()
      continue()
    endif()
    set(included ${CMAKE_MATCH_1})
    if(beside AND folder AND EXISTS ${SOURCE_DIR}/${folder}/${included}
       AND NOT IS_DIRECTORY ${SOURCE_DIR}/${folder}/${included})
      cmake_path(SET target NORMALIZE "${folder}/${included}")
    elseif(EXISTS ${SOURCE_DIR}/${included} AND NOT IS_DIRECTORY ${SOURCE_DIR}/${included})
      cmake_path(SET target NORMALIZE "${included}")
    else()
      continue()
    endif()
    qurel_layer_of(${target} targetLayer)
    if(NOT targetLayer)
      continue()  # reported as a file in no layer
    endif()
    if(NOT targetLayer IN_LIST reach)
      list(APPEND faults "${file}:${number}: ${layer} may not include ${target} (${targetLayer})")
    endif()
  endforeach()
endforeach()

if(faults)
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} finding(s) above against the layers of ${LAYERS}")
endif()
