# Runs one end-to-end script; see CMakeLists.txt in this folder.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
set(data ${WORK}/data)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(EXISTS ${dir}/${name}.data)
  file(COPY ${dir}/${name}.data/ DESTINATION ${data})
endif()

set(expected_status 0)
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
if(first MATCHES "^# exit: ([0-9]+)")
  set(expected_status ${CMAKE_MATCH_1})
endif()

execute_process(COMMAND ${SCRIPT_TOOL} --data ${data} ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  OUTPUT_FILE ${WORK}/actual.out
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)

if(NOT status STREQUAL expected_status)
  message(FATAL_ERROR "qurel-script exited with ${status}, expected ${expected_status}\n${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${dir}/${name}.out ${WORK}/actual.out
  RESULT_VARIABLE differs)
if(differs)
  file(READ ${WORK}/actual.out actual)
  message(FATAL_ERROR "output differs from ${name}.out; it was:\n${actual}\n${errors}")
endif()

if(EXISTS ${dir}/${name}.files)
  file(GLOB_RECURSE wanted RELATIVE ${dir}/${name}.files ${dir}/${name}.files/*)
  foreach(f ${wanted})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${dir}/${name}.files/${f} ${data}/${f}
      RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "data file ${f} differs from ${name}.files/${f}")
    endif()
  endforeach()
endif()
