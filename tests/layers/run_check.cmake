# Runs the include check on CASE/src with the table CASE/layers.cmake; the findings it reports must be
# the lines of CASE/expected.txt, in order, and the check must fail.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CASE}/src -DLAYERS=${CASE}/layers.cmake -P ${CHECK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree that breaks its layers:\n${output}${errors}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${errors}")
set(found "")
foreach(line IN LISTS lines)
  if(line MATCHES " may not include |: in no layer ")
    list(APPEND found "${line}")
  endif()
endforeach()
file(STRINGS ${CASE}/expected.txt expected)
if(NOT found STREQUAL expected)
  list(JOIN expected "\n" expectedText)
  list(JOIN found "\n" foundText)
  message(FATAL_ERROR "Expected the findings\n${expectedText}\nbut the check reported\n${foundText}\n"
                      "(all it wrote:\n${errors})")
endif()
