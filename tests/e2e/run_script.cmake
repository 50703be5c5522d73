# Runs one end-to-end script; see CMakeLists.txt and README.md in this folder.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
set(data ${WORK}/data)
set(seeded ${WORK}/seeded)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(EXISTS ${dir}/${name}.data)
  # The data folder and, for the files that must stay unchanged, a copy of it as seeded.
  foreach(target ${data} ${seeded})
    execute_process(COMMAND ${FIXTURE_TOOL} seed --books ${dir}/books ${dir}/${name}.data ${target}
      ERROR_VARIABLE errors
      RESULT_VARIABLE status)
    if(status)
      message(FATAL_ERROR "cannot seed the data folder from ${name}.data:\n${errors}")
    endif()
  endforeach()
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

# The output is compared with NAME.out; a difference is printed as a unified diff (- expected,
# + actual), straight to the output so that its lines stay as they are. With QUREL_E2E_UPDATE=1 in
# the environment, a run that ends with its expected status writes its output to NAME.out instead of
# failing; the data folder is checked all the same.
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${dir}/${name}.out ${WORK}/actual.out
  RESULT_VARIABLE differs)
if(differs)
  find_program(DIFF_TOOL diff)
  if(DIFF_TOOL)
    execute_process(COMMAND ${DIFF_TOOL} -u -N --label ${name}.out --label actual ${dir}/${name}.out ${WORK}/actual.out)
  else()
    message(STATUS "no diff program; the output was:")
    execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${WORK}/actual.out)
  endif()
endif()
if(NOT status STREQUAL expected_status)
  message(FATAL_ERROR "qurel-script exited with ${status}, expected ${expected_status}\n${errors}")
endif()
if(differs)
  if("$ENV{QUREL_E2E_UPDATE}" STREQUAL "1")
    file(COPY_FILE ${WORK}/actual.out ${dir}/${name}.out)
    message(STATUS "rewrote ${name}.out with the difference above")
  else()
    message(FATAL_ERROR "output differs from ${name}.out (the difference above)\n${errors}")
  endif()
endif()

if(EXISTS ${dir}/${name}.files)
  execute_process(COMMAND ${FIXTURE_TOOL} check --books ${dir}/books --seeded ${seeded} ${dir}/${name}.files ${data}
    OUTPUT_VARIABLE differences
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
  if(status)
    message(FATAL_ERROR "the data folder differs from ${name}.files:\n${differences}${errors}")
  endif()
endif()
