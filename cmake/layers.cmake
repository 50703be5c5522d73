# The layer table's vocabulary (src/layers.cmake), for the build and for the include check.

# qurel_layer(NAME HOLDS path... [USES layer...]): a layer, the paths (relative to src/) it holds and
# the layers right below it.
macro(qurel_layer name)
  cmake_parse_arguments(_qurel_layer "" "" "HOLDS;USES" ${ARGN})
  list(APPEND QUREL_LAYERS ${name})
  set(QUREL_LAYER_${name}_HOLDS ${_qurel_layer_HOLDS})
  set(QUREL_LAYER_${name}_USES ${_qurel_layer_USES})
endmacro()

# qurel_layer_of(PATH OUT): the layer that holds PATH (relative to src/), the one holding the longest
# part of it; empty when none does.
function(qurel_layer_of path out)
  set(best "")
  set(bestLength -1)
  foreach(layer IN LISTS QUREL_LAYERS)
    foreach(held IN LISTS QUREL_LAYER_${layer}_HOLDS)
      string(LENGTH "${held}" length)
      string(FIND "${path}" "${held}/" at)
      if(path STREQUAL held OR at EQUAL 0)
        if(length GREATER bestLength)
          set(best ${layer})
          set(bestLength ${length})
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# qurel_layer_reach(LAYER OUT): the layers that LAYER's files may include: itself and every layer its
# USES reach.
function(qurel_layer_reach layer out)
  set(reach ${layer})
  set(todo ${layer})
  while(todo)
    list(POP_FRONT todo next)
    foreach(below IN LISTS QUREL_LAYER_${next}_USES)
      if(NOT below IN_LIST reach)
        list(APPEND reach ${below})
        list(APPEND todo ${below})
      endif()
    endforeach()
  endwhile()
  set(${out} "${reach}" PARENT_SCOPE)
endfunction()

# qurel_layer_sources(OUT ROOT LAYER...): the .cpp files under ROOT that the layers hold, as full paths.
function(qurel_layer_sources out root)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.cpp)
  set(sources "")
  foreach(file IN LISTS all)
    qurel_layer_of(${file} layer)
    if(layer IN_LIST ARGN)
      list(APPEND sources ${root}/${file})
    endif()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
