# The include check of cmake/CheckLayerIncludes.cmake, run on a copy of the
# layers' folders:
#   cmake -DPEG_SOURCE_ROOT=ROOT -DSCRATCH=DIR -P LayerIncludesTest.cmake
# Each layer as it stands passes. Each fails, naming the file, the line and
# the include, once one of its files includes a layer above it that its row
# does not list; once two of its files include each other; and when its
# row lists a layer that none of its files includes. A program fails as
# soon as it includes a layer it does not link.
cmake_minimum_required(VERSION 3.25)
include(${PEG_SOURCE_ROOT}/cmake/PegLayers.cmake)
get_property(layers GLOBAL PROPERTY PEG_LAYERS)

file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${PEG_SOURCE_ROOT}/cmake DESTINATION ${SCRATCH})
foreach(layer IN LISTS layers)
  get_filename_component(parent ${SCRATCH}/${layer} DIRECTORY)
  file(COPY ${PEG_SOURCE_ROOT}/${layer} DESTINATION ${parent})
endforeach()

set(failures 0)
macro(fail text)
  message(NOTICE "FAIL: ${text}")
  math(EXPR failures "${failures} + 1")
endmacro()

# Runs the check on `files` as the layer `layer` (or, with LINKED, as a
# program linking those layers); the output in `output`, true in `passed`.
function(run_check layer files)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINKED")
  file(WRITE ${SCRATCH}/check-args.cmake
    "set(CHECK_TARGET [[checked]])\n"
    "set(CHECK_LAYER [[${layer}]])\n"
    "set(CHECK_LINKED [[${arg_LINKED}]])\n"
    "set(CHECK_FILES [[${files}]])\n"
    "set(CHECK_ROOTS [[${SCRATCH}]])\n"
    "set(PEG_SOURCE_ROOT [[${SCRATCH}]])\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHECK_ARGS=${SCRATCH}/check-args.cmake
      -P ${SCRATCH}/cmake/CheckLayerIncludes.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(output "${out}" PARENT_SCOPE)
  if(result EQUAL 0)
    set(passed TRUE PARENT_SCOPE)
  else()
    set(passed FALSE PARENT_SCOPE)
  endif()
endfunction()

# Appends an include of `name` to `file`; the line it stands on in `line`.
function(plant file name)
  file(READ ${file} content)
  if(NOT content MATCHES "\n$")
    string(APPEND content "\n")
  endif()
  string(REGEX MATCHALL "\n" breaks "${content}")
  list(LENGTH breaks count)
  math(EXPR at "${count} + 1")
  file(WRITE ${file} "${content}#include \"${name}\"\n")
  set(line ${at} PARENT_SCOPE)
endfunction()

function(restore file)
  file(RELATIVE_PATH relative ${SCRATCH} ${file})
  file(COPY_FILE ${PEG_SOURCE_ROOT}/${relative} ${file})
endfunction()

set(rows_with_a_layer_above 0)
foreach(layer IN LISTS layers)
  file(GLOB headers ${SCRATCH}/${layer}/*.h)
  file(GLOB sources ${SCRATCH}/${layer}/*.cpp)
  list(SORT headers)
  list(SORT sources)
  set(files ${headers} ${sources})

  run_check(${layer} "${files}")
  if(NOT passed)
    fail("${layer} as it stands fails the check:\n${output}")
  endif()

  # An include of the first layer above it that its row does not list.
  peg_layer_sees(${layer} seen)
  list(FIND layers ${layer} at)
  list(SUBLIST layers ${at} -1 above)
  set(upper "")
  foreach(candidate IN LISTS above)
    if(NOT candidate IN_LIST seen)
      set(upper ${candidate})
      break()
    endif()
  endforeach()
  if(upper)
    math(EXPR rows_with_a_layer_above "${rows_with_a_layer_above} + 1")
    file(GLOB upper_headers RELATIVE ${SCRATCH} ${SCRATCH}/${upper}/*.h)
    list(SORT upper_headers)
    list(GET upper_headers 0 upper_header)
    list(GET files -1 planted)
    plant(${planted} ${upper_header})
    run_check(${layer} "${files}")
    restore(${planted})
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" expected
      "${planted}:${line}: error: includes \"${upper_header}\" of ${upper}, a layer that ${layer} may not use")
    if(passed OR NOT output MATCHES "${expected}")
      fail("${layer} with an include of ${upper_header} in ${planted}:\n${output}")
    endif()
  endif()

  # Two of its headers that include each other.
  set(pair)
  foreach(header IN LISTS headers)
    list(APPEND pair ${header})
  endforeach()
  list(LENGTH pair count)
  if(count GREATER_EQUAL 2)
    list(GET pair 0 first)
    list(GET pair 1 second)
    file(RELATIVE_PATH first_name ${SCRATCH} ${first})
    file(RELATIVE_PATH second_name ${SCRATCH} ${second})
    plant(${first} ${second_name})
    plant(${second} ${first_name})
    run_check(${layer} "${files}")
    restore(${first})
    restore(${second})
    if(passed OR NOT output MATCHES "no two files of a layer may include each other")
      fail("${layer} with ${first_name} and ${second_name} including each other:\n${output}")
    endif()
  endif()

  # A row that lists a layer none of the files includes.
  get_property(uses GLOBAL PROPERTY PEG_LAYER_USES_${layer})
  list(FILTER uses EXCLUDE REGEX "::")
  if(uses)
    list(GET uses 0 use)
    file(WRITE ${SCRATCH}/${layer}/Alone.h "#pragma once\n")
    run_check(${layer} ${SCRATCH}/${layer}/Alone.h)
    file(REMOVE ${SCRATCH}/${layer}/Alone.h)
    if(passed OR NOT output MATCHES "the row of ${layer} lists ${use}, which none of its files includes")
      fail("${layer} whose files include nothing of ${use}:\n${output}")
    endif()
  endif()
endforeach()

# Every layer but the top one has a layer above it to plant.
list(LENGTH layers count)
math(EXPR expected "${count} - 1")
if(NOT rows_with_a_layer_above EQUAL expected)
  fail("${rows_with_a_layer_above} of ${count} layers had an include planted")
endif()

# A program linking only the rules: the rules' tests.
file(WRITE ${SCRATCH}/tests/game/Planted.cpp "#include \"game/TPegGame.h\"\n")
run_check("" ${SCRATCH}/tests/game/Planted.cpp LINKED game)
if(NOT passed)
  fail("a program linking game, including game:\n${output}")
endif()
file(WRITE ${SCRATCH}/tests/game/Planted.cpp "#include \"game/TPegGame.h\"\n#include \"toolkit/canvas/Colors.h\"\n")
run_check("" ${SCRATCH}/tests/game/Planted.cpp LINKED game)
if(passed OR NOT output MATCHES "Planted\\.cpp:2: error: includes \"toolkit/canvas/Colors\\.h\" of toolkit/canvas, a layer that checked may not use")
  fail("a program linking game, including toolkit/canvas:\n${output}")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the include check failed")
endif()
message(STATUS "the include check refuses what the layers table forbids, in all ${count} layers")
